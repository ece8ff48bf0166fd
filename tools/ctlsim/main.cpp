// ctlsim: a generator-set controller stand-in for tests and demos; see Usage below and tools/README.md.
#include "Ctlsim.Faults.h"
#include "Ctlsim.Fixture.h"
#include "Ctlsim.Script.h"
#include "Ctlsim.Server.h"

#include <getopt.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Printed as it stands to stdout by --help, which then exits with 0. A bad option prints only its
// reason and a pointer to --help, through Fail.
constexpr const char* Usage = R"(Usage: ctlsim --device PATH [options]

A Modbus RTU server at 19200 baud 8N1 (functions 3, 6 and 16 on holding registers 0 to 21000) that
stands in for a generator-set controller on one end of a serial line, such as a socat pty pair.
It applies writes to its registers and prints "ctlsim: serving PATH" when it has opened the device.
SIGTERM or SIGINT ends it.

  --device PATH          serial device to serve (required); one that does not exist yet is waited
                         for 10 s, saying so once, so that it can be started beside the command
                         that makes it
  --fixture FILE         register image: lines "START: v v ..." give consecutive registers from
                         START (decimal or 0x hex); '#' starts a comment; others hold 0; a
                         first line "include OTHER" starts from the image of fixture OTHER
                         (relative to FILE's folder), which the lines below change
  --address N            server address, 1 to 247 (default 1)
  --script FILE          register changes while serving, one step a line ('#' starts a comment):
                           at T [ms] ACTION                  T ms after the first request
                           on write REG=VALUE [after D [ms]] ACTION
                                                             whenever a write (function 6 or 16)
                                                             stores VALUE in REG, at once or D ms later
                           on read REG=VALUE [after D [ms]] ACTION
                                                             whenever a read (function 3) answers
                                                             VALUE for REG, as soon as the answer is
                                                             built (it still carries VALUE) or D ms later
                           repeat every P [ms]               the "at" steps again every P ms
                         ACTION: "set REG=VALUE ...", "setbits REG=MASK ..." or "clearbits REG=MASK
                         ...". Registers are addresses as requested (19017 is the LED word); numbers
                         decimal or 0x hex. Each step applied prints "ctlsim: script line N at MS ms".
                         Several --script options add their steps together (one "repeat" at most).
                         Example: "at 3000 ms setbits 19017=0x0100" (engine running after 3 s),
                         "on write 19108=2 set 19017=0x0002" (manual mode when the program asks)
  --log FILE             one line per request, flushed at once: "MS FUNCTION START COUNT [FAULTS]",
                         MS since start, COUNT the value written for function 6, FAULTS the names of
                         the faults applied to it
  --log-answers          in the log, times to the microsecond ("MS.UUU"), and after each answer a line
                         "MS answer BYTES" when its last byte has been written to the line
  --help                 this text

Faults. SEL chooses requests: items separated by commas, each "all" or any of "fFN" (function FN),
"@REG" (start register REG) and "#N", "#N-M" or "#N-" (the Nth to Mth of the requests the item's
function and register let through, counted from 1), in that order. Examples: "#1" the first request,
"f6" every write of one register, "f3@19001#2-" the second and later reads at 19001.
  --silent SEL           give no answer
  --silent-after N       answer the first N requests, then none
  --silent-during A-B    give no answer from A to B ms after start
  --bad-crc SEL          answer with a wrong CRC
  --truncate SEL         send only the first bytes of the answer (a fragment, then silence)
  --truncate-length N    how many bytes --truncate sends (default 3)
  --stray SEL            send stray bytes before the answer
  --stray-bytes HEX      the stray bytes, e.g. "00FF" (default)
  --stray-gap MS         silence between the stray bytes and the answer (default 0)
  --exception SEL        answer with an exception
  --exception-code N     the exception code, 1 to 255 (default 2, illegal data address)
  --late SEL             answer after --late-ms
  --late-ms MS           delay of late answers (default 1500, beyond the 1000 ms no-answer limit)
  --pace                 send every answer at the line speed (about 0.52 ms a byte) instead of at once
  --corrupt-write REG    after a function-16 write that covers REG, change REG (lowest bit flipped),
                         so that a read-back check fails

Timing.
  --latency MS           answer every request MS after it (a slow controller); --late-ms replaces it
                         for the late answers
)";

// Installed for SIGTERM and SIGINT in main. It does nothing but call TServer::RequestStop, which
// its declaration marks as callable from a signal handler; any other work added here would run
// inside the handler.
void OnStopSignal(int) {
    ctlsim::TServer::RequestStop();
}

std::optional<long> ParseLong(const char* text, long low, long high) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low || value > high)
        return std::nullopt;
    return value;
}

// Spaces and colons are dropped first, so "00 FF", "00:ff" and "00FF" all give {0x00, 0xFF}. An
// odd number of digits, or none left, fails. Each pair is parsed on its own in base 16, and a
// non-hex character stops strtoul before the end of the pair, so "0G" fails.
std::optional<std::vector<std::uint8_t>> ParseHex(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ' && c != ':')
            digits += c;
    if (digits.empty() || digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::string pair = digits.substr(i, 2);
        char* end = nullptr;
        const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
        if (*end != '\0')
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

// Exit code 2 marks a command-line error, apart from 0 for --help and whatever TServer::Run
// returns.
int Fail(const std::string& why) {
    std::fprintf(stderr, "ctlsim: %s\nTry ctlsim --help.\n", why.c_str());
    return 2;
}

} // namespace

// Options are applied in the order given, and the first bad one ends the program with Fail. A
// later copy of an option replaces the earlier one, except --script, whose files accumulate. After
// parsing, the device must be set and no plain arguments may remain. Only then are the signals set
// up and the settings handed to the server.
int main(int argc, char** argv) {
    // The codes start at 256 so that none can equal a character that getopt_long returns for a
    // short option. No short options are declared at all.
    enum Option {
        OptDevice = 256,
        OptFixture,
        OptAddress,
        OptScript,
        OptLog,
        OptLogAnswers,
        OptHelp,
        OptSilent,
        OptSilentAfter,
        OptSilentDuring,
        OptBadCrc,
        OptTruncate,
        OptTruncateLength,
        OptStray,
        OptStrayBytes,
        OptStrayGap,
        OptException,
        OptExceptionCode,
        OptLate,
        OptLateMs,
        OptPace,
        OptCorruptWrite,
        OptLatency,
    };
    static const option options[] = {
        {"device", required_argument, nullptr, OptDevice},
        {"fixture", required_argument, nullptr, OptFixture},
        {"address", required_argument, nullptr, OptAddress},
        {"script", required_argument, nullptr, OptScript},
        {"log", required_argument, nullptr, OptLog},
        {"log-answers", no_argument, nullptr, OptLogAnswers},
        {"help", no_argument, nullptr, OptHelp},
        {"silent", required_argument, nullptr, OptSilent},
        {"silent-after", required_argument, nullptr, OptSilentAfter},
        {"silent-during", required_argument, nullptr, OptSilentDuring},
        {"bad-crc", required_argument, nullptr, OptBadCrc},
        {"truncate", required_argument, nullptr, OptTruncate},
        {"truncate-length", required_argument, nullptr, OptTruncateLength},
        {"stray", required_argument, nullptr, OptStray},
        {"stray-bytes", required_argument, nullptr, OptStrayBytes},
        {"stray-gap", required_argument, nullptr, OptStrayGap},
        {"exception", required_argument, nullptr, OptException},
        {"exception-code", required_argument, nullptr, OptExceptionCode},
        {"late", required_argument, nullptr, OptLate},
        {"late-ms", required_argument, nullptr, OptLateMs},
        {"pace", no_argument, nullptr, OptPace},
        {"corrupt-write", required_argument, nullptr, OptCorruptWrite},
        {"latency", required_argument, nullptr, OptLatency},
        {nullptr, 0, nullptr, 0},
    };

    ctlsim::TServerSettings settings;
    // Every register starts at 0. Each --fixture replaces the whole image, so of several fixtures
    // only the last one counts.
    settings.image.assign(ctlsim::RegisterCount, 0);
    std::string error;
    // Assigns whatever TSelector::Parse returns, so a bad selector leaves the target empty and the
    // reason in error. A repeated fault option replaces the earlier selector.
    auto selector = [&](std::optional<ctlsim::TSelector>& target) {
        target = ctlsim::TSelector::Parse(optarg, error);
        return target.has_value();
    };
    // The range check runs on the long value before the cast to the target's own type. Bounds that
    // fit the target therefore keep the cast from wrapping: "--exception-code 300" fails the
    // 1..255 check and never reaches the field. On failure the target is left untouched.
    auto number = [&](long low, long high, auto& target) {
        const auto value = ParseLong(optarg, low, high);
        if (!value) {
            error = std::string("bad number \"") + optarg + "\"";
            return false;
        }
        target = static_cast<std::remove_reference_t<decltype(target)>>(*value);
        return true;
    };

    int option = 0;
    // The short-option string is empty, so only the long forms in options are recognised.
    while ((option = getopt_long(argc, argv, "", options, nullptr)) != -1) {
        auto& faults = settings.faults;
        bool ok = true;
        switch (option) {
        case OptDevice:
            settings.device = optarg;
            break;
        case OptFixture: {
            auto image = ctlsim::LoadFixture(optarg, error);
            ok = image.has_value();
            if (ok)
                settings.image = std::move(*image);
            break;
        }
        case OptAddress:
            ok = number(1, 247, settings.address);
            break;
        case OptScript: {
            // The first --script is kept as loaded, and each later one is merged into it.
            // MergeScript can refuse a merge (the usage allows one "repeat" at most), and then it
            // fills error like a load failure.
            auto script = ctlsim::LoadScript(optarg, error);
            ok = script.has_value();
            if (ok && settings.script)
                ok = ctlsim::MergeScript(*settings.script, std::move(*script), error);
            else if (ok)
                settings.script = std::move(script);
            break;
        }
        case OptLog:
            settings.logPath = optarg;
            break;
        case OptLogAnswers:
            settings.logAnswers = true;
            break;
        case OptHelp:
            std::fputs(Usage, stdout);
            return 0;
        case OptSilent:
            ok = selector(faults.silent);
            break;
        case OptSilentAfter: {
            unsigned count = 0;
            // The number is read into a plain unsigned first, so number casts to unsigned. If the
            // text is bad, the 0 still stored in the field does not matter, because Fail ends the
            // program right after the switch.
            ok = number(0, 1'000'000'000, count);
            faults.silentAfter = count;
            break;
        }
        case OptSilentDuring: {
            // The text is split at its first dash: "500-1500" gives 500 to 1500, and "700-700" is
            // allowed. Text with no dash has no end, "1500-500" runs backwards and "-5-10" has an
            // empty start, so all three fail.
            const std::string text = optarg;
            const auto dash = text.find('-');
            const auto from = ParseLong(text.substr(0, dash).c_str(), 0, 1'000'000'000);
            const auto to = dash == std::string::npos
                                ? std::nullopt
                                : ParseLong(text.substr(dash + 1).c_str(), 0, 1'000'000'000);
            ok = from && to && *from <= *to;
            if (ok)
                faults.silentDuring = std::make_pair(std::int64_t{*from}, std::int64_t{*to});
            else
                error = "bad time span \"" + text + "\" (A-B in ms)";
            break;
        }
        case OptBadCrc:
            ok = selector(faults.badCrc);
            break;
        case OptTruncate:
            ok = selector(faults.truncate);
            break;
        case OptTruncateLength:
            ok = number(0, 255, faults.truncateLength);
            break;
        case OptStray:
            ok = selector(faults.stray);
            break;
        case OptStrayBytes: {
            // Parses with ParseHex, so spaces and colons may separate the bytes. An empty or
            // odd-length argument is rejected here.
            auto bytes = ParseHex(optarg);
            ok = bytes.has_value();
            if (ok)
                faults.strayBytes = std::move(*bytes);
            else
                error = std::string("bad hex bytes \"") + optarg + "\"";
            break;
        }
        case OptStrayGap:
            ok = number(0, 60'000, faults.strayGapMs);
            break;
        case OptException:
            ok = selector(faults.exception);
            break;
        case OptExceptionCode:
            ok = number(1, 255, faults.exceptionCode);
            break;
        case OptLate:
            ok = selector(faults.late);
            break;
        case OptLateMs:
            ok = number(0, 60'000, faults.lateMs);
            break;
        case OptPace:
            faults.pace = true;
            break;
        case OptCorruptWrite: {
            std::uint16_t reg = 0;
            // Reads into a uint16_t local within 0..LastRegister, so the register the fault names
            // is always inside the image.
            ok = number(0, ctlsim::LastRegister, reg);
            faults.corruptWrite = reg;
            break;
        }
        case OptLatency:
            ok = number(0, 60'000, faults.latencyMs);
            break;
        // getopt_long returns '?' for an unknown option or one missing its argument. It has
        // normally printed its own message by then, and Fail adds the usage hint.
        default:
            return Fail("unknown option");
        }
        // Each case that sets ok to false has already put its reason in error, filled by Parse,
        // LoadFixture, LoadScript, MergeScript, number or the messages written inline above.
        if (!ok)
            return Fail(error);
    }
    // With argument permutation, getopt_long leaves the plain arguments from optind on, so the
    // first of them is the one reported.
    if (optind < argc)
        return Fail(std::string("unexpected argument \"") + argv[optind] + "\"");
    if (settings.device.empty())
        return Fail("--device is required");

    struct sigaction stop = {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    // No SA_RESTART: a blocking wait for the line ends at once on a stop signal.
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    // With SIGPIPE ignored, a write to a pipe or socket whose reader has gone fails with EPIPE
    // instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    // The handlers are installed before the server exists. A stop signal that arrives before or
    // during Run reaches the static RequestStop either way.
    ctlsim::TServer server(std::move(settings));
    return server.Run();
}
