#pragma once
// The character set typed keys arrive in, as the C library's locale says.
#include "console/key_decoding.h"

// The characters of a single-byte locale's bytes, made once; null in a UTF-8
// locale. A byte the C library gives no character for is taken as Latin-1,
// which is what xterm and its kin send in the C locale; a locale with no
// character above 127 also reads whole UTF-8 characters.
const ByteCharacters* LocaleByteCharacters();

// The same for a locale's single-byte reading (the C library's btowc), for
// tests: byteToCharacter gives a character or -1 for none.
ByteCharacters ByteCharactersFrom(long (*byteToCharacter)(int byte));
