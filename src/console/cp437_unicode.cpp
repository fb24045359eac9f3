/*
 * Looks up code-page-437 bytes in the glyph table in both directions and encodes code points as
 * UTF-8.
 */
#include "console/cp437_unicode.h"

char32_t GlyphOf(std::uint8_t cp437) { return Cp437Glyphs[cp437]; }

std::optional<std::uint8_t> Cp437Of(char32_t typed) {
  if (typed < 0x80) return static_cast<std::uint8_t>(typed);
  // Byte 0 is skipped, and the first matching byte wins if a glyph repeats.
  for (int b = 1; b < 256; ++b)
    if (Cp437Glyphs[b] == typed) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}
