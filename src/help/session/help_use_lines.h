#pragma once
// The seven lines of the help-use box on rows 5 to 11 of the Help screen.
#include <array>
#include <string_view>

extern const std::array<std::string_view, 7> HelpUseLines;
