/*
 * Converts code-page-437 text for the terminal and cuts trailing lines off held text.
 */
#include "console/console_text.h"

#include "console/cp437_unicode.h"

std::string ConsoleBytes(std::string_view cp437Text, const GlyphSet& glyphs) {
  std::string out;
  for (char c : cp437Text) {
    if (c == '\n' || c == '\b' || c == '\r') {
      out += c;
    } else {
      out += BytesOf({glyphs.unicode, ""}, GlyphOf(static_cast<std::uint8_t>(c))).bytes;
    }
  }
  return out;
}

void DropLastLines(std::string& text, int lines) {
  for (int i = 0; i < lines && !text.empty(); ++i) {
    const std::size_t end = text.find_last_of('\n');
    // Erasing from the last '\n' drops a line with its break; when no '\n' is left, everything
    // goes.
    text.erase(end == std::string::npos ? 0 : end);
  }
}
