#include "help/print/output_character_set.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstring>

#include "console/cp437_unicode.h"

namespace {
bool KeptAsItIs(std::uint8_t b) { return (b >= 32 && b < 127) || b == '\t' || b == '\n' || b == '\r' || b == '\f'; }
}  // namespace

bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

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
