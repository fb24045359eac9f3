#pragma once
// The screen shown when the program is started without parameters.

#include <string>

// The usage screen; the closing smiling face is U+263A when the terminal's
// character set is UTF-8, else the PC's byte 2.
std::string UsageScreen(bool utf8);

[[noreturn]] void ShowUsage();
