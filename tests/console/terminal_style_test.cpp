#include <gtest/gtest.h>

#include "console/terminal_style.h"

namespace {
TEST(TerminalStyle, PcColoursSwapBitsZeroAndTwoForAnsi) {
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), ansi[pc]) << "PC colour " << pc;
}

// A 256-colour terminal's own first sixteen colours are its user's (its light
// grey is often near white): the PC's colours come from its fixed palette,
// or exactly where it shows 24-bit colour.
TEST(TerminalStyle, ColourModes) {
  EXPECT_EQ(ColourModeFor(256, true), ColourMode::Palette256);
  EXPECT_EQ(ColourModeFor(256, true, true), ColourMode::TrueColour);
  EXPECT_EQ(ColourModeFor(16, true, true), ColourMode::TrueColour);
  EXPECT_EQ(ColourModeFor(256, true, false, false), ColourMode::Sixteen) << "renditions not in numbers";
  EXPECT_EQ(ColourModeFor(16, true), ColourMode::Sixteen);
  EXPECT_EQ(ColourModeFor(8, true), ColourMode::Eight);
  EXPECT_EQ(ColourModeFor(8, true, true), ColourMode::Eight);
  EXPECT_EQ(ColourModeFor(256, false), ColourMode::None);
  EXPECT_EQ(ColourModeFor(256, false, true), ColourMode::None) << "NO_COLOR";
  EXPECT_EQ(ColourModeFor(2, true), ColourMode::None);
}

TEST(TerminalStyle, DirectColourIsWhatTheTerminalSays) {
  const std::pair<const char*, bool> said[] = {{"truecolor", true}, {"24bit", true}, {"", false},
                                               {nullptr, false},    {"yes", false}};
  for (auto [colorterm, direct] : said) EXPECT_EQ(DirectColourWanted(colorterm, false), direct) << colorterm;
  EXPECT_TRUE(DirectColourWanted(nullptr, true)) << "the description's RGB or Tc";
}

// The 256-colour palette's entries nearest the PC's colours, as xterm shows
// them: the light grey AAAAAA is A8A8A8, well apart from the white.
TEST(TerminalStyle, PcColoursInThe256ColourPalette) {
  const int nearest[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(NearestPaletteEntry(PcRgb(pc)), nearest[pc]) << "PC colour " << pc;
  EXPECT_EQ(PcRgb(7), 0xAAAAAA);
  EXPECT_EQ(PcRgb(6), 0xAA5500) << "brown, not dark yellow";
}

struct StyleCase {
  std::uint8_t attribute;
  ColourMode mode;
  CellStyle style;
};

const StyleCase StyleCases[] = {
    {0x1E, ColourMode::Sixteen, {.foreground = 11, .background = 4}},   // yellow on blue
    {0x4F, ColourMode::Sixteen, {.foreground = 15, .background = 1}},   // white on red
    {0x1E, ColourMode::Eight, {.foreground = 3, .background = 4, .bold = true}},
    {0x07, ColourMode::Eight, {.foreground = 7, .background = 0}},
    {0x08, ColourMode::Eight, {.foreground = 0, .background = 0, .bold = true}},
    {0x9F, ColourMode::Sixteen, {.foreground = 15, .background = 4, .blink = true}},
    {0x1F, ColourMode::Palette256, {.foreground = 231, .background = 19}},  // white on blue
    {0x17, ColourMode::Palette256, {.foreground = 248, .background = 19}},  // light grey on blue
    {0x1E, ColourMode::TrueColour, {.foreground = DirectColour + 0xFFFF55, .background = DirectColour + 0x0000AA}},
    {0xE6, ColourMode::TrueColour,
     {.foreground = DirectColour + 0xAA5500, .background = DirectColour + 0xAA5500, .blink = true}},
    {0x07, ColourMode::None, {}},
    {0x0F, ColourMode::None, {.bold = true}},
    {0x08, ColourMode::None, {.dim = true}},
    {0x70, ColourMode::None, {.reverse = true}},
    {0x7F, ColourMode::None, {.bold = true, .reverse = true}},
    {0x00, ColourMode::None, {.blank = true}},
    {0x77, ColourMode::None, {.reverse = true, .blank = true}},
    {0x8F, ColourMode::None, {.bold = true, .blink = true}},
};

TEST(TerminalStyle, AttributesToStyles) {
  for (const StyleCase& c : StyleCases) {
    const CellStyle s = StyleOf(c.attribute, c.mode);
    EXPECT_EQ(s, c.style) << "attribute " << int(c.attribute) << " mode " << int(c.mode) << ": fg " << s.foreground
                          << " bg " << s.background << " bold " << s.bold << " dim " << s.dim << " reverse "
                          << s.reverse << " blink " << s.blink << " blank " << s.blank;
  }
}
// A blank that shares its background with the cell before it takes that
// cell's look, so no colour change is sent for it; reverse video shows the
// foreground, so it never shares.
TEST(TerminalStyle, BlanksTakeTheLookOfTheCellBefore) {
  const CellStyle yellowOnBlack{.foreground = 11, .background = 0};
  const CellStyle blackOnBlack{.foreground = 0, .background = 0};
  const CellStyle greyOnBlue{.foreground = 7, .background = 4};
  const CellStyle reversed{.reverse = true};
  const CellStyle plain{};

  EXPECT_EQ(StyleOfBlankAfter(blackOnBlack, yellowOnBlack),
            (CellStyle{.foreground = 11, .background = 0, .blank = true}));
  EXPECT_EQ(StyleOfBlankAfter(greyOnBlue, yellowOnBlack), greyOnBlue);
  EXPECT_EQ(StyleOfBlankAfter(reversed, plain), reversed);
  EXPECT_EQ(StyleOfBlankAfter(plain, reversed), plain);
}
}  // namespace
