#pragma once
// Printed text is code page 437. A file or a print command gets it as UTF-8
// when the locale is UTF-8 (what an editor or CUPS expects today); a printer
// device, or anything outside a UTF-8 locale, gets the bytes as they are.
#include <string>
#include <string_view>

// Line ends, form feeds, tabs and ASCII stay; every other byte becomes the
// UTF-8 form of its glyph.
std::string Utf8PrintText(std::string_view cp437);
