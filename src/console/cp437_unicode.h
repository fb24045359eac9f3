#pragma once
// Code page 437 inside the program, Unicode outside: the glyph each byte is
// shown as, and the byte a typed character stands for.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

extern const std::array<char32_t, 256> Cp437Glyphs;

char32_t GlyphOf(std::uint8_t cp437);
// ASCII, control codes included, is itself; other characters are found among
// the glyphs. None when the character has no code-page-437 form.
std::optional<std::uint8_t> Cp437Of(char32_t typed);
std::string Utf8Of(char32_t c);
