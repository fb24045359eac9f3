#pragma once
// Console text as bytes, as pure functions: code page 437 shown in the
// locale's characters, and lines taken back before they were written.
#include <string>
#include <string_view>

#include "console/glyph_set.h"

// Line ends ('\n', '\r') and '\b' pass as they are.
std::string ConsoleBytes(std::string_view cp437Text, const GlyphSet& glyphs);

// Drops the last `lines` lines of text (the unfinished one included).
void DropLastLines(std::string& text, int lines);
