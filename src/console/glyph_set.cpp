#include "console/glyph_set.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

#include "console/cp437_unicode.h"
#include "console/glyph_stand_ins.h"

namespace {
// The terminal's character for a line-drawing name; none when not offered.
char LineDrawingCharacter(const std::string& pairs, char name) {
  // Steps two bytes at a time, so a trailing odd byte is ignored; 0 means the name is not offered.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] == name) return pairs[i + 1];
  return 0;
}
}  // namespace

char AsciiStandIn(char32_t glyph) {
  if (glyph >= 0x20 && glyph < 0x7F) return static_cast<char>(glyph);
  const auto cp437 = Cp437Of(glyph);
  return cp437 ? Cp437StandIns[*cp437] : '?';
}

GlyphBytes BytesOf(const GlyphSet& set, char32_t glyph) {
  if (set.unicode) return {Utf8Of(glyph), false};
  if (glyph >= 0x20 && glyph < 0x7F) return {std::string(1, static_cast<char>(glyph)), false};
  for (const LineDrawingGlyph& g : LineDrawingGlyphs) {
    if (g.glyph != glyph) continue;
    if (const char c = LineDrawingCharacter(set.lineDrawingPairs, g.name)) return {std::string(1, c), true};
    break;
  }
  return {std::string(1, AsciiStandIn(glyph)), false};
}

bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}
