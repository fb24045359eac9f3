/*
 * Copies bytes below 0x80 unchanged and maps each higher byte through GlyphOf to its character,
 * then to UTF-8 or to the locale's own single byte.
 */
#include "built_line_text.h"

#include <cstdint>
#include <cwchar>

#include "console/cp437_unicode.h"

namespace {

std::string LocaleBytesOf(unsigned char cp437, bool utf8Locale) {
  const char32_t c = GlyphOf(static_cast<std::uint8_t>(cp437));
  if (utf8Locale) return Utf8Of(c);
  const int byte = std::wctob(static_cast<std::wint_t>(c));
  // wctob gives EOF when the locale has no single byte for the character, so the original byte is
  // kept.
  return std::string(1, static_cast<char>(byte == EOF ? cp437 : byte));
}

}  // namespace

std::string BuiltLineInLocale(std::string_view cp437Line, bool utf8Locale) {
  std::string text;
  for (const unsigned char c : cp437Line) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += LocaleBytesOf(c, utf8Locale);
    }
  }
  return text;
}
