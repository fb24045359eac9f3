#pragma once
// A Linux console font (PSF 1 or 2, gzip-compressed or not) with its table
// from Unicode characters to glyphs.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct PsfFont {
  int width = 8;
  int height = 16;
  int bytesPerRow = 1;
  int glyphBytes = 16;
  std::vector<std::uint8_t> glyphs;
  std::unordered_map<char32_t, int> glyphOf;
};

std::optional<PsfFont> LoadPsfFont(const std::string& path);

// The glyph for a character, or that of U+FFFD or '?' when the font has none.
int GlyphFor(const PsfFont& font, char32_t c);
bool PixelSet(const PsfFont& font, int glyph, int x, int y);
