// The simulator's script: what a line means, what is refused with which line number, and when each
// step falls due on a clock the test drives.
#include "Ctlsim.Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ctlsim::TAssignment;
using ctlsim::TScript;
using ctlsim::TScriptRunner;
using ctlsim::TScriptStep;

// Parses under the name "test". A parse error fails the test at that point, but an empty script is
// still returned so the caller can carry on.
TScript Parse(const std::string& text) {
    std::string error;
    auto script = ctlsim::ParseScript(text, "test", error);
    EXPECT_TRUE(script.has_value()) << error;
    return script ? *script : TScript{};
}

// Turns due steps into their source line numbers, so the order in which steps fire can be compared
// as plain numbers. The numbers count from 1 and include comment and blank lines.
std::vector<int> Lines(const std::vector<const TScriptStep*>& steps) {
    std::vector<int> lines;
    for (const TScriptStep* step : steps)
        lines.push_back(step->line);
    return lines;
}

TEST(CtlsimScript, ReadsEveryFormOfStep) {
    const TScript script = Parse("# engine start and a fault\n"
                                 "at 2000 ms set 19017=0x0102 19021=64   # two registers\n"
                                 "at 500 setbits 19017=0x100\n"
                                 "on write 19108=5 after 1500 ms clearbits 19017=0x80\n"
                                 "on write 11111=80 set 19021=0\n"
                                 "on read 19001=77 after 20 set 19001=1\n"
                                 "\n"
                                 "repeat every 30000 ms\n");
    // Comment and blank lines make no step, and "repeat every" sets repeatMs instead of adding a
    // step, so eight text lines give five steps.
    ASSERT_EQ(script.steps.size(), 5U);
    EXPECT_EQ(script.repeatMs, 30000);
    const TScriptStep& first = script.steps[0];
    EXPECT_EQ(first.trigger, TScriptStep::At);
    EXPECT_EQ(first.atMs, 2000);
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.assignments,
              (std::vector<TAssignment>{{TAssignment::Set, 19017, 0x0102}, {TAssignment::Set, 19021, 64}}));
    EXPECT_EQ(script.steps[1].atMs, 500);
    EXPECT_EQ(script.steps[1].assignments.front().kind, TAssignment::SetBits);
    const TScriptStep& command = script.steps[2];
    EXPECT_EQ(command.trigger, TScriptStep::OnWrite);
    EXPECT_EQ(command.watchReg, 19108);
    EXPECT_EQ(command.watchValue, 5);
    EXPECT_EQ(command.afterMs, 1500);
    EXPECT_EQ(command.assignments.front(), (TAssignment{TAssignment::ClearBits, 19017, 0x80}));
    EXPECT_EQ(script.steps[3].afterMs, 0);
    const TScriptStep& seen = script.steps[4];
    EXPECT_EQ(seen.trigger, TScriptStep::OnRead);
    EXPECT_EQ(seen.watchReg, 19001);
    EXPECT_EQ(seen.watchValue, 77);
    EXPECT_EQ(seen.afterMs, 20);
}

// One line the parser must refuse, and the message it must give for it.
struct TBadLine {
    const char* text;
    const char* error; // what the message must say, after "test:LINE: "
};

class CtlsimScriptRefuses : public ::testing::TestWithParam<TBadLine> {};

TEST_P(CtlsimScriptRefuses, NamingTheLine) {
    std::string error;
    EXPECT_FALSE(ctlsim::ParseScript(std::string("# fine\n") + GetParam().text, "test", error));
    EXPECT_EQ(error, std::string("test:2: ") + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CtlsimScriptRefuses,
    ::testing::Values(
        TBadLine{"after 20 set 1=1",
                 "a step starts with \"at\", \"on write\", \"on read\" or \"repeat every\""},
        TBadLine{"at soon set 1=1", "expected a time in ms (0 to 86400000), found \"soon\""},
        TBadLine{"at -5 set 1=1", "expected a time in ms (0 to 86400000), found \"-5\""},
        TBadLine{"at 5 ms", "expected \"set\", \"setbits\" or \"clearbits\" at the end of the line"},
        TBadLine{"at 5 ms put 1=1", "expected \"set\", \"setbits\" or \"clearbits\", found \"put\""},
        TBadLine{"at 5 ms set", "expected REGISTER=VALUE at the end of the line"},
        TBadLine{"at 5 ms set 19017", "expected REGISTER=VALUE, found \"19017\""},
        TBadLine{"at 5 ms set 19017=0x1FFFF", "value 131071 does not fit 16 bits"},
        TBadLine{"at 5 ms set 30000=1", "register 30000 is beyond 21000"},
        TBadLine{"on 19108=5 set 1=1", "expected \"write\" or \"read\", found \"19108=5\""},
        TBadLine{"on read 19001 set 1=1", "expected REGISTER=VALUE, found \"19001\""},
        TBadLine{"on write 19108=5 after set 1=1", "expected a time in ms (0 to 86400000), found \"set\""},
        TBadLine{"repeat every 0 ms", "the repeat period must be above 0 ms"},
        TBadLine{"repeat every 5 ms now", "unexpected words after the period"},
        TBadLine{"at 5 ms set 1=1\nrepeat every 5", "at 5 ms is not before the repeat period of 5 ms"}));

// A script without a repeat takes on the other script's period. A second repeat, or a timed step
// at or after the period, is refused with a message that has no file or line, and the merged
// script stays as it was.
TEST(CtlsimScript, ScriptsAddUpWithOneRepeatAtMost) {
    TScript merged = Parse("on write 19108=2 set 19017=2\n");
    std::string error;
    ASSERT_TRUE(ctlsim::MergeScript(merged, Parse("at 10 set 1=1\nrepeat every 100\n"), error)) << error;
    EXPECT_EQ(merged.steps.size(), 2U);
    EXPECT_EQ(merged.repeatMs, 100);
    EXPECT_FALSE(ctlsim::MergeScript(merged, Parse("repeat every 50\n"), error));
    EXPECT_EQ(error, "only one script may \"repeat\"");
    EXPECT_FALSE(ctlsim::MergeScript(merged, Parse("at 100 set 1=2\n"), error));
    EXPECT_EQ(error, "at 100 ms is not before the repeat period of 100 ms");
    EXPECT_EQ(merged.steps.size(), 2U) << "a refused script adds nothing";
}

// The scripts the tests and ./run demo use read without error, and the demo adds to the commands.
TEST(CtlsimScript, ShippedScriptsRead) {
    // The scripts folder comes from a compile-time macro.
    const std::string folder = TELVARO_CTLSIM_SCRIPTS;
    std::string error;
    auto commands = ctlsim::LoadScript(folder + "/commands.txt", error);
    ASSERT_TRUE(commands) << error;
    for (const char* name : {"/emergency_stop.txt", "/bench_alive.txt", "/bench_still.txt"})
        EXPECT_TRUE(ctlsim::LoadScript(folder + name, error)) << error;
    auto demo = ctlsim::LoadScript(folder + "/demo.txt", error);
    ASSERT_TRUE(demo) << error;
    EXPECT_EQ(demo->repeatMs, 60000);
    // The merge needs commands to have no repeat of its own, and every timed step of the demo to
    // lie before its 60000 ms period.
    EXPECT_TRUE(ctlsim::MergeScript(*commands, std::move(*demo), error)) << error;
}

// Register numbers index the image directly. Starting from 0x00F0, setbits 0x0101 gives 0x01F1 and
// clearbits 0x0030 gives 0x00C0. Register 20 lies past the last index, 19, so the image is left
// alone.
TEST(CtlsimScript, AppliesSetAndBitsToTheImageOnly) {
    std::vector<std::uint16_t> image(20, 0x00F0);
    ctlsim::Apply({TAssignment::Set, 3, 0x1234}, image);
    ctlsim::Apply({TAssignment::SetBits, 4, 0x0101}, image);
    ctlsim::Apply({TAssignment::ClearBits, 5, 0x0030}, image);
    ctlsim::Apply({TAssignment::Set, 20, 1}, image); // beyond the image: nothing happens
    EXPECT_EQ(image[3], 0x1234);
    EXPECT_EQ(image[4], 0x01F1);
    EXPECT_EQ(image[5], 0x00C0);
    EXPECT_EQ(image[19], 0x00F0);
}

TEST(CtlsimScriptRunner, TimedStepsCountFromTheStartOnce) {
    TScriptRunner runner(Parse("at 300 set 1=3\nat 100 set 1=1\nat 100 set 2=2\n"));
    EXPECT_TRUE(runner.TakeDue(100000).empty()) << "nothing runs before the first request";
    runner.Start(1000);
    EXPECT_EQ(runner.NextDueMs(), 1100);
    EXPECT_TRUE(runner.TakeDue(1099).empty());
    // Equal times keep the order of the lines.
    EXPECT_EQ(Lines(runner.TakeDue(1100)), (std::vector<int>{2, 3}));
    EXPECT_EQ(runner.NextDueMs(), 1300);
    EXPECT_EQ(Lines(runner.TakeDue(5000)), (std::vector<int>{1}));
    EXPECT_TRUE(runner.TakeDue(50000).empty());
    EXPECT_EQ(runner.NextDueMs(), std::nullopt);
}

TEST(CtlsimScriptRunner, RepeatRunsTheTimedStepsEveryPeriod) {
    TScriptRunner runner(Parse("at 0 set 1=1\nat 600 set 1=2\nrepeat every 1000\n"));
    runner.Start(0);
    EXPECT_EQ(Lines(runner.TakeDue(0)), (std::vector<int>{1}));
    EXPECT_EQ(Lines(runner.TakeDue(999)), (std::vector<int>{2}));
    EXPECT_EQ(runner.NextDueMs(), 1000);
    // A clock that jumps over whole periods gets every step it passed, in time order.
    EXPECT_EQ(Lines(runner.TakeDue(2700)), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(runner.NextDueMs(), 3000);
}

TEST(CtlsimScriptRunner, WritesFireTheirStepsEachTime) {
    TScriptRunner runner(Parse("on write 19108=5 set 19017=0x80\n"
                               "on write 19108=5 after 1500 ms set 19017=0x100\n"
                               "on write 19108=6 set 19017=0\n"
                               "at 200 set 1=1\n"));
    runner.Start(0);
    runner.OnWrite(19108, 9, 100); // another value fires nothing
    runner.OnWrite(19108, 5, 200);
    EXPECT_EQ(Lines(runner.TakeDue(200)), (std::vector<int>{4, 1})) << "the timed step comes first at a tie";
    EXPECT_EQ(runner.NextDueMs(), 1700);
    runner.OnWrite(19108, 5, 1000); // asked again before the first one is done
    EXPECT_EQ(Lines(runner.TakeDue(1000)), (std::vector<int>{1}));
    EXPECT_EQ(Lines(runner.TakeDue(2499)), (std::vector<int>{2}));
    EXPECT_EQ(Lines(runner.TakeDue(2500)), (std::vector<int>{2}));
    EXPECT_EQ(runner.NextDueMs(), std::nullopt);
}

// A read and a write of the same value fire only the steps waiting for that kind of access.
TEST(CtlsimScriptRunner, ReadsFireOnlyTheStepsWaitingForAReadOfThatValue) {
    TScriptRunner runner(Parse("on read 19001=77 set 19001=1\n"
                               "on write 19001=77 set 19002=1\n"
                               "on read 19001=77 after 300 set 19003=1\n"));
    runner.Start(0);
    runner.OnRead(19001, 1, 100);
    EXPECT_EQ(runner.NextDueMs(), std::nullopt);
    runner.OnRead(19001, 77, 200);
    EXPECT_EQ(Lines(runner.TakeDue(200)), (std::vector<int>{1}));
    EXPECT_EQ(Lines(runner.TakeDue(499)), (std::vector<int>{}));
    EXPECT_EQ(Lines(runner.TakeDue(500)), (std::vector<int>{3}));
    runner.OnWrite(19001, 77, 600);
    EXPECT_EQ(Lines(runner.TakeDue(600)), (std::vector<int>{2}));
}

} // namespace
