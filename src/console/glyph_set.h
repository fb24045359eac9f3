#pragma once
// How the screen's glyphs reach the terminal, as pure functions: as Unicode
// in a UTF-8 locale; otherwise boxes, blocks and arrows from the terminal's
// line-drawing set where it offers them, and plain ASCII stand-ins for the
// rest, so that every screen stays readable.
#include <string>

struct GlyphSet {
  bool unicode = true;
  // The terminal's line-drawing pairs (terminfo acsc): each VT100 name
  // character followed by the character that draws it.
  std::string lineDrawingPairs;
};

// The bytes of one glyph, and whether they are sent in the line-drawing set.
struct GlyphBytes {
  std::string bytes;
  bool lineDrawing = false;
};

GlyphBytes BytesOf(const GlyphSet& set, char32_t glyph);
// The glyph's ASCII stand-in (itself when it is ASCII).
char AsciiStandIn(char32_t glyph);
// Whether the locale's character set (LC_CTYPE) is UTF-8.
bool LocaleIsUtf8();
