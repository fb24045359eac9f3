#pragma once
// The screen shown when the program is started without parameters.

#include <string>

// The usage screen; the closing smiling face (code 2 of the PC's
// character set, the filled one) is U+263B when the terminal's character set is
// UTF-8, else the byte 2 itself.
std::string UsageScreen(bool utf8);

[[noreturn]] void ShowUsage();
