#pragma once
// The notice shown instead of the screen while the window is too small for
// it, wrapped to the window, as a pure function.
#include <string>
#include <vector>

extern const char* const TooSmallNotice;

// The text in lines of at most `width` characters, broken between words
// where it can be.
std::vector<std::string> WrapToWidth(const std::string& text, int width);
