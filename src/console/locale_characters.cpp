/*
 * Builds the byte-to-character table of a single-byte locale from the C library's btowc, once, and
 * returns null in a UTF-8 locale. Control bytes and DEL are forced back to themselves, so they
 * decode as keys.
 */
#include "console/locale_characters.h"

#include <cwchar>

#include "console/glyph_set.h"

namespace {
constexpr int ControlEnd = 0x20;

long LocaleCharacter(int byte) {
  const std::wint_t c = std::btowc(byte);
  // WEOF becomes the -1 that ByteCharactersFrom reads as no character.
  return c == WEOF ? -1 : static_cast<long>(c);
}
}  // namespace

ByteCharacters ByteCharactersFrom(long (*byteToCharacter)(int byte)) {
  ByteCharacters characters{};
  characters.utf8Too = true;
  for (int byte = 0; byte < 256; ++byte) {
    const long c = byteToCharacter(byte);
    // A byte with no character maps to itself, the Latin-1 reading.
    characters.of[byte] = c >= 0 ? static_cast<char32_t>(c) : static_cast<char32_t>(byte);
    // utf8Too stays true only if no byte 128-255 has a character.
    if (byte >= 0x80 && c >= 0) characters.utf8Too = false;
  }
  // Control bytes are keys, not characters to translate.
  for (int byte = 0; byte < ControlEnd; ++byte) characters.of[byte] = static_cast<char32_t>(byte);
  characters.of[0x7F] = 0x7F;
  return characters;
}

const ByteCharacters* LocaleByteCharacters() {
  if (LocaleIsUtf8()) return nullptr;
  // Made on the first call; later locale changes are not seen.
  static const ByteCharacters characters = ByteCharactersFrom(LocaleCharacter);
  return &characters;
}
