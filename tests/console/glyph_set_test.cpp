/*
 * Checks how glyphs become terminal bytes under three glyph sets: a VT100 line-drawing set, no
 * line drawing at all, and Unicode. Without Unicode, a glyph falls back to a line-drawing letter
 * when the set has one, otherwise to an ASCII character. It also checks console text conversion
 * and the dropping of held lines.
 */
#include <gtest/gtest.h>

#include "console/console_text.h"
#include "console/cp437_unicode.h"
#include "console/glyph_set.h"

namespace {
// The VT100's line-drawing set, as its description gives it: lines, shades
// and signs, but no block and no arrows.
const GlyphSet Vt100{false, "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~"};
const GlyphSet NoLineDrawing{false, ""};
const GlyphSet Unicode{true, ""};

struct GlyphCase {
  char32_t glyph;
  const char* vt100;
  bool lineDrawing;
  const char* plain;  // without a line-drawing set
};

const GlyphCase GlyphCases[] = {
    {U'a', "a", false, "a"},      {U'─', "q", true, "-"},  {U'═', "q", true, "="},  {U'║', "x", true, "|"},
    {U'╔', "l", true, "+"},       {U'╝', "j", true, "+"},  {U'┼', "n", true, "+"},  {U'█', "#", false, "#"},
    {U'░', "a", true, ":"},       {U'↑', "^", false, "^"}, {U'→', ">", false, ">"}, {U'·', "~", true, "."},
    {U'é', "e", false, "e"},      {U'☺', "o", false, "o"}, {U'»', ">", false, ">"}, {U'€', "?", false, "?"},
    {U'▀', "#", false, "#"},      {U'±', "g", true, "+"},  {U'π', "{", true, "p"},
};

TEST(GlyphSet, UnicodeLineDrawingOrAsciiStandIns) {
  for (const GlyphCase& c : GlyphCases) {
    const GlyphBytes vt100 = BytesOf(Vt100, c.glyph);
    EXPECT_EQ(vt100.bytes, c.vt100) << static_cast<int>(c.glyph);
    EXPECT_EQ(vt100.lineDrawing, c.lineDrawing) << static_cast<int>(c.glyph);
    const GlyphBytes plain = BytesOf(NoLineDrawing, c.glyph);
    EXPECT_EQ(plain.bytes, c.plain) << static_cast<int>(c.glyph);
    EXPECT_FALSE(plain.lineDrawing);
    EXPECT_EQ(BytesOf(Unicode, c.glyph).bytes, Utf8Of(c.glyph));
  }
}

TEST(ConsoleText, FollowsTheLocalesCharacters) {
  EXPECT_EQ(ConsoleBytes("Happy Merging! \x01\n", Unicode), "Happy Merging! \u263A\n");
  EXPECT_EQ(ConsoleBytes("Happy Merging! \x01\n", Vt100), "Happy Merging! o\n") << "no line drawing in text";
  EXPECT_EQ(ConsoleBytes("x\b\r", Vt100), "x\b\r");
}

TEST(ConsoleText, LinesNotYetWrittenAreDropped) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"one\ntwo\nthree", 1, "one\ntwo"},
      {"one\ntwo\n", 2, "one"},
      {"one\ntwo\n", 5, ""},
      {"", 1, ""},
  };
  for (auto [text, lines, left] : cases) {
    std::string t = text;
    // A trailing newline ends the last line rather than starting an empty one, so "one\ntwo\n"
    // less two lines is "one". Asking for more lines than there are leaves nothing.
    DropLastLines(t, lines);
    EXPECT_EQ(t, left) << testing::PrintToString(text) << " less " << lines;
  }
}
}  // namespace
