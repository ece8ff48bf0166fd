#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ctlsim {

// Holding registers 0 to LastRegister: every block the program reads and writes.
constexpr std::uint16_t LastRegister = 21000;
constexpr std::size_t RegisterCount = LastRegister + 1;

// Reads a register image from a fixture file. Lines hold "START: v v ..." (decimal or 0x hex), giving
// consecutive registers from START; '#' starts a comment. A first line "include FILE" starts from the
// image of another fixture (FILE relative to this file's folder), which the lines below then change. On
// failure returns nothing and says why, with the line number, in `error`.
std::optional<std::vector<std::uint16_t>> LoadFixture(const std::string& path, std::string& error);

// The same for fixture text already in memory (without "include"); `origin` names it in error messages.
std::optional<std::vector<std::uint16_t>> ParseFixture(const std::string& text, const std::string& origin,
                                                       std::string& error);

} // namespace ctlsim
