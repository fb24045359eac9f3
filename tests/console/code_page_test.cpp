/*
 * Checks the code-page-437 tables in both directions and the UTF-8 encoder. It compares chosen
 * bytes against their glyphs, maps every byte from 1 to 255 back from its glyph, and encodes code
 * points that take one to four UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "console/cp437_unicode.h"

namespace {
TEST(CodePage, GlyphsOfThePcCharacters) {
  const std::pair<int, char32_t> cases[] = {
      {0, U' '},       {2, U'\u263B'},  {'A', U'A'},     {127, U'\u2302'}, {130, U'\u00E9'}, {174, U'\u00AB'},
      {175, U'\u00BB'}, {24, U'\u2191'}, {25, U'\u2193'}, {179, U'\u2502'}, {196, U'\u2500'}, {201, U'\u2554'},
      {205, U'\u2550'}, {219, U'\u2588'}, {250, U'\u00B7'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (auto [byte, glyph] : cases) EXPECT_EQ(GlyphOf(static_cast<std::uint8_t>(byte)), glyph) << byte;
}

TEST(CodePage, TypedCharactersComeBackAsTheirBytes) {
  // The loop starts at 1, since byte 0 has the space as its glyph. Bytes 1 to 31 need only map
  // back to some byte; from 32 up, each must come back as itself.
  for (int b = 1; b < 256; ++b) {
    const auto back = Cp437Of(GlyphOf(static_cast<std::uint8_t>(b)));
    ASSERT_TRUE(back.has_value()) << b;
    if (b >= 32) {
      EXPECT_EQ(*back, b) << "every printable byte round-trips";
    }
  }
  EXPECT_EQ(Cp437Of(U'\t'), 9) << "control characters stay control codes";
  EXPECT_EQ(Cp437Of(U'\u20AC'), std::nullopt);
}

TEST(CodePage, Utf8Encoding) {
  EXPECT_EQ(Utf8Of(U'A'), "A");
  EXPECT_EQ(Utf8Of(U'\u00E9'), "\xc3\xa9");
  EXPECT_EQ(Utf8Of(U'\u2554'), "\xe2\x95\x94");
  // A code point above U+FFFF takes the four-byte form.
  EXPECT_EQ(Utf8Of(U'\U0001F600'), "\xf0\x9f\x98\x80");
}
}  // namespace
