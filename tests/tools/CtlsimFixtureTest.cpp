// The simulator's fixture files: a fixture that starts from another one and changes a few registers, and
// the includes that are refused.
#include "Ctlsim.Fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own under the system temp directory. The folder has a "sub"
// folder inside, so a fixture can include one a level up; TearDown removes the whole tree.
struct CtlsimFixture : ::testing::Test {
    fs::path folder;

    void SetUp() override {
        // The steady clock's tick count makes the name differ from run to run. create_directories
        // returns false when the folder already exists, so a clash stops the test before any
        // leftover file is read.
        folder =
            fs::temp_directory_path() /
            ("ctlsim-fixture-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        ASSERT_TRUE(fs::create_directories(folder / "sub"));
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        // The stream is a temporary, so the file is closed and complete before its path reaches
        // the loader.
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(CtlsimFixture, AnIncludedFixtureIsChangedByTheLinesBelow) {
    // Each line fills consecutive registers starting at the number before the colon: "301: 220 15
    // 220" sets 301, 302 and 303.
    Write("base.txt", "19001: 12 812\n19025: 116\n301: 220 15 220\n");
    // The include is resolved from the including file's folder, hence "../base.txt" from "sub".
    // The line after it changes 19025 from 116 to 115 and leaves everything else from base as it
    // was.
    const std::string path = Write("sub/short.txt", "# the same controller, one word shorter\n"
                                                    "include ../base.txt\n"
                                                    "19025: 115\n");
    std::string error;
    const auto image = ctlsim::LoadFixture(path, error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ((*image)[19001], 12);
    EXPECT_EQ((*image)[19002], 812);
    EXPECT_EQ((*image)[19025], 115);
    EXPECT_EQ((*image)[303], 220);
}

TEST_F(CtlsimFixture, RefusesIncludesThatCannotBeMeant) {
    // loop.txt includes itself, so cycle.txt, which includes loop.txt, recurses until the depth
    // limit refuses it.
    Write("loop.txt", "include loop.txt\n");
    Write("base.txt", "301: 1\n");
    const struct {
        const char* name;
        const char* text;
        const char* why;
    } cases[] = {
        {"late.txt", "301: 2\ninclude base.txt\n",
         "late.txt:2: \"include\" comes before every register line"},
        {"missing.txt", "include nothing.txt\n", "missing.txt:1: in the included fixture: "},
        {"bare.txt", "include\n", "bare.txt:1: expected \"include FILE\""},
        {"two.txt", "include base.txt base.txt\n", "two.txt:1: expected \"include FILE\""},
        {"cycle.txt", "include loop.txt\n", "fixtures include each other too deeply"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ctlsim::LoadFixture(Write(c.name, c.text), error).has_value()) << c.name;
        // For missing.txt only the prefix is checked, because the rest of that message comes from
        // loading the included file.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // Text that is not read from a file has no folder to include from.
    std::string error;
    EXPECT_FALSE(ctlsim::ParseFixture("include base.txt\n", "text", error).has_value());
    EXPECT_EQ(error, "text:1: \"include\" needs a fixture read from a file");
}

} // namespace
