/*
 * Builds a full holding-register image of RegisterCount words from fixture text, with every
 * register a line does not set left at zero. Parse walks the text line by line, and Load reads a
 * file and hands it to Parse. An "include" line makes Parse call Load one level deeper and adopt
 * the returned image as its starting point. Parsing stops at the first bad line, with an error
 * that reads "origin:line: reason"; an included file's error is nested inside the including line's
 * error.
 */
#include "Ctlsim.Fixture.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ctlsim {

namespace {

// A whole token as an unsigned number (decimal or 0x hex), or nothing.
std::optional<unsigned long> ParseNumber(const std::string& token) {
    // Signs are refused here because strtoul would accept "-1" and wrap it to a huge value.
    if (token.empty() || token[0] == '-' || token[0] == '+')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    // Base 0 lets the token be "0x" hex, and it also reads a leading 0 as octal, so "010" gives 8.
    const unsigned long value = std::strtoul(token.c_str(), &end, 0);
    // An out-of-range token sets ERANGE, and any trailing character (as in "12ab") rejects the
    // whole token.
    if (errno != 0 || end == token.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

// A fixture may start from another one and change a few registers: deeper nesting than this is a loop.
constexpr int MaxIncludeDepth = 4;

// Declared ahead because Parse and Load call each other for includes.
std::optional<std::vector<std::uint16_t>> Load(const std::string& path, std::string& error, int depth);

// `folder` is where an "include" line looks for its file; none for text that is not read from a file.
std::optional<std::vector<std::uint16_t>> Parse(const std::string& text, const std::string& origin,
                                                const std::string* folder, int depth, std::string& error) {
    std::vector<std::uint16_t> image(RegisterCount, 0);
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool registersGiven = false;
    auto fail = [&](const std::string& why) {
        error = origin + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::istringstream words(line);
        std::string keyword, name, rest;
        words >> keyword >> name >> rest;
        if (keyword == "include") {
            if (name.empty() || !rest.empty())
                return fail("expected \"include FILE\"");
            // Adopting the included image replaces the whole image, so an include after a register
            // line would undo that line.
            if (registersGiven)
                return fail("\"include\" comes before every register line");
            if (folder == nullptr)
                return fail("\"include\" needs a fixture read from a file");
            // The top-level file is depth 0, so a chain holds at most five files, and a file that
            // includes itself fails at the fifth level.
            if (depth >= MaxIncludeDepth)
                return fail("fixtures include each other too deeply");
            std::string included;
            // A path starting with '/' is used as given, and any other path is joined to this
            // file's folder: "base.fix" inside "fixtures/a.fix" loads "fixtures/base.fix".
            auto base = Load(name.front() == '/' ? name : *folder + name, included, depth + 1);
            if (!base)
                return fail("in the included fixture: " + included);
            image = std::move(*base);
            continue;
        }
        registersGiven = true;
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            return fail("expected \"START: value ...\"");
        std::istringstream head(line.substr(0, colon));
        std::string startText, extra;
        head >> startText >> extra;
        const auto start = ParseNumber(startText);
        if (!start || !extra.empty() || *start > LastRegister)
            return fail("bad start register \"" + startText + "\" (0 to " + std::to_string(LastRegister) +
                        ")");
        std::istringstream values(line.substr(colon + 1));
        std::string token;
        // Values fill consecutive registers from start: "20999: 1 2 3" stores two values and then
        // fails on the third. A line such as "5:" with no values is accepted and changes nothing.
        unsigned long reg = *start;
        while (values >> token) {
            const auto value = ParseNumber(token);
            if (!value || *value > 0xFFFF)
                return fail("bad register value \"" + token + "\" (0 to 65535)");
            if (reg > LastRegister)
                return fail("values run past register " + std::to_string(LastRegister));
            image[reg++] = static_cast<std::uint16_t>(*value);
        }
    }
    return image;
}

std::optional<std::vector<std::uint16_t>> Load(const std::string& path, std::string& error, int depth) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const auto slash = path.rfind('/');
    // The folder keeps its trailing slash so that it can be prefixed directly. A path with no
    // slash gives an empty folder, so its includes resolve against the working directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return Parse(text.str(), path, &folder, depth, error);
}

} // namespace

std::optional<std::vector<std::uint16_t>> ParseFixture(const std::string& text, const std::string& origin,
                                                       std::string& error) {
    // A null folder makes any "include" line fail.
    return Parse(text, origin, nullptr, 0, error);
}

std::optional<std::vector<std::uint16_t>> LoadFixture(const std::string& path, std::string& error) {
    return Load(path, error, 0);
}

} // namespace ctlsim
