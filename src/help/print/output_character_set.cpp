/*
 * Converts code-page-437 print text to UTF-8. ASCII, tabs, line ends and form feeds pass byte for
 * byte; every other byte is mapped through its glyph.
 */
#include "help/print/output_character_set.h"

#include <cstdint>

#include "console/cp437_unicode.h"

namespace {
bool KeptAsItIs(std::uint8_t b) { return (b >= 32 && b < 127) || b == '\t' || b == '\n' || b == '\r' || b == '\f'; }
}  // namespace

std::string Utf8PrintText(std::string_view cp437) {
  std::string text;
  for (const char c : cp437) {
    const auto b = static_cast<std::uint8_t>(c);
    if (KeptAsItIs(b)) {
      text += c;
    } else {
      text += Utf8Of(GlyphOf(b));
    }
  }
  return text;
}
