#pragma once
// The glyph tables: data only, read by glyph_set.cpp.
#include <span>

// A glyph the VT100 line-drawing set has: the character naming it there.
struct LineDrawingGlyph {
  char32_t glyph;
  char name;
};

extern const std::span<const LineDrawingGlyph> LineDrawingGlyphs;
// The ASCII stand-in for each code-page-437 byte.
extern const char* const Cp437StandIns;
