#pragma once
// The screen shown when the program is started without parameters.

#include <span>
#include <string>
#include <string_view>

// The usage screen; the closing smiling face (code 2 of the PC's
// character set, the filled one) is U+263B when the terminal's character set is
// UTF-8, else the byte 2 itself.
std::string UsageScreen(bool utf8);

// Both on standard output, ending the program with exit code 0.
[[noreturn]] void ShowUsage();
[[noreturn]] void ShowVersion();

// The one line --version shows: the program's name and version.
std::string VersionLine();

// The two long options every Linux program answers: "--help" and "--version",
// exactly so written, wherever they stand; the first of them given counts.
// Every other parameter keeps its meaning.
enum class LongOption { None, Help, Version };
LongOption FindLongOption(std::span<const std::string_view> parameters);
