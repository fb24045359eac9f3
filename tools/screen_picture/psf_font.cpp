/*
 * Loads a console font: reads the whole file through zlib, which takes gzip and plain files alike,
 * recognises one of two header layouts, copies the glyph bitmaps and fills glyphOf from the font's
 * Unicode table or, when there is none, maps code i to glyph i. GlyphFor then picks a glyph with
 * fallbacks, and PixelSet reads one dot of it, using the sizes LoadPsfFont set.
 */
#include "psf_font.h"

#include <zlib.h>

namespace {

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files as they are
  // A missing file gives an empty vector, which LoadPsfFont rejects since it is too short for
  // either header.
  if (file == nullptr) return bytes;
  std::uint8_t buffer[65536];
  for (int n; (n = gzread(file, buffer, sizeof buffer)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  gzclose(file);
  return bytes;
}

std::uint32_t Word(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Little-endian; the last byte is cast first so that shifting it by 24 stays unsigned.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// PSF 1: 16-bit entries per glyph, 0xFFFE starts a sequence of combining
// characters (not used here), 0xFFFF ends the glyph's list.
void ReadPsf1Table(const std::vector<std::uint8_t>& b, std::size_t at, int count, PsfFont& font) {
  bool inSequence = false;
  // Only an end marker moves on to the next glyph; the loop stops after count glyphs or when fewer
  // than two bytes remain, and emplace keeps the first glyph given for a character.
  for (int glyph = 0; glyph < count && at + 1 < b.size(); at += 2) {
    const unsigned entry = b[at] | b[at + 1] << 8;
    if (entry == 0xFFFF) ++glyph, inSequence = false;
    else if (entry == 0xFFFE) inSequence = true;
    else if (!inSequence) font.glyphOf.emplace(static_cast<char32_t>(entry), glyph);
  }
}

// PSF 2: UTF-8 characters per glyph, 0xFE starts a sequence, 0xFF ends.
void ReadPsf2Table(const std::vector<std::uint8_t>& b, std::size_t at, int count, PsfFont& font) {
  bool inSequence = false;
  for (int glyph = 0; glyph < count && at < b.size();) {
    const std::uint8_t lead = b[at];
    if (lead == 0xFF) { ++glyph, inSequence = false, ++at; continue; }
    if (lead == 0xFE) { inSequence = true, ++at; continue; }
    // The lead byte gives the length; for E2 94 80, E2 & 0x0F is 2, then (2 << 6 | 0x14) << 6 | 0
    // gives U+2500.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && at + k < b.size(); ++k) c = c << 6 | (b[at + k] & 0x3F);
    if (!inSequence) font.glyphOf.emplace(c, glyph);
    at += length;
  }
}

}  // namespace

std::optional<PsfFont> LoadPsfFont(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadWhole(path);
  PsfFont font;
  std::size_t glyphsAt = 0;
  int count = 0;
  bool table = false;
  // Four-byte header: bit 0 of byte 2 chooses 512 glyphs over 256, bits 1 and 2 signal a table,
  // and byte 3 is both the height and bytes per glyph, since rows are one byte and glyphs 8 wide.
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    count = (b[2] & 0x01) ? 512 : 256;
    table = (b[2] & 0x06) != 0;
    font.height = font.glyphBytes = b[3];
    glyphsAt = 4;
  } else if (b.size() >= 32 && Word(b, 0) == 0x864AB572) {
    glyphsAt = Word(b, 8);
    table = (Word(b, 12) & 1) != 0;
    count = static_cast<int>(Word(b, 16));
    font.glyphBytes = static_cast<int>(Word(b, 20));
    font.height = static_cast<int>(Word(b, 24));
    font.width = static_cast<int>(Word(b, 28));
    font.bytesPerRow = (font.width + 7) / 8;
  } else {
    return std::nullopt;
  }
  const std::size_t tableAt = glyphsAt + static_cast<std::size_t>(count) * font.glyphBytes;
  // The table follows the glyphs directly; a file whose glyphs would run past its end is rejected.
  if (tableAt > b.size()) return std::nullopt;
  font.glyphs.assign(b.begin() + static_cast<long>(glyphsAt), b.begin() + static_cast<long>(tableAt));
  if (!table) {
    for (int i = 0; i < count; ++i) font.glyphOf.emplace(static_cast<char32_t>(i), i);
  } else if (b[0] == 0x36) {
    ReadPsf1Table(b, tableAt, count, font);
  } else {
    ReadPsf2Table(b, tableAt, count, font);
  }
  return font;
}

int GlyphFor(const PsfFont& font, char32_t c) {
  // Returns glyph 0 when neither the character nor either fallback is in the table.
  for (char32_t tried : {c, U'\uFFFD', U'?'}) {
    const auto found = font.glyphOf.find(tried);
    if (found != font.glyphOf.end()) return found->second;
  }
  return 0;
}

bool PixelSet(const PsfFont& font, int glyph, int x, int y) {
  // A glyph's bytes start at glyph * glyphBytes and row y at y * bytesPerRow, and the leftmost dot
  // is the top bit; with two bytes a row, x = 9 reads bit 6 of the row's second byte.
  const std::size_t at = static_cast<std::size_t>(glyph) * font.glyphBytes + y * font.bytesPerRow + x / 8;
  return (font.glyphs[at] >> (7 - x % 8)) & 1;
}
