#pragma once
// A command line built in Help holds the PC's characters; the names in it
// must reach the file system in the characters the user's locale writes.

#include <string>
#include <string_view>

// In a UTF-8 locale every character above 127 becomes its UTF-8 form; in a
// single-byte locale the byte that locale gives the same character, where it
// has one, else the byte as it stands.
std::string BuiltLineInLocale(std::string_view cp437Line, bool utf8Locale);
