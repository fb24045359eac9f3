// A window larger than the screen: every cell beyond the 80 x 25 screen at
// the top left is painted black, where the terminal's own background
// (white in a default xterm) would otherwise show.
#include <gtest/gtest.h>

#include "console/window_surround.h"

namespace {
// Builds the expected bytes for each row from first to last: a cursor move to the given column,
// then the blank text. RowsFrom(26, 27, "1", "\33[K") gives two moves to column 1, each followed
// by that erase.
std::string RowsFrom(int first, int last, const std::string& column, const std::string& blank) {
  std::string out;
  for (int row = first; row <= last; ++row) out += "\33[" + std::to_string(row) + ";" + column + "H" + blank;
  return out;
}

TEST(WindowSurround, EveryCellBeyondTheScreenIsBlack) {
  const TerminalCapabilities xterm = ReadTerminalCapabilities("xterm-256color", true);
  ASSERT_TRUE(xterm.known);
  ASSERT_TRUE(xterm.eraseCharacters) << "xterm erases in the background colour";
  // A copy with eraseCharacters turned off forces the path that writes spaces instead of erasing.
  TerminalCapabilities noErase = xterm;
  noErase.eraseCharacters = false;
  // The reset-and-colour prefix expected in 256-colour mode. The wider and taller cases both use
  // it.
  const std::string blackPalette = "\33[0;38;5;248;48;5;16m";
  const struct {
    const char* name;
    // A reference to xterm or noErase, both of which outlive the cases array.
    const TerminalCapabilities& caps;
    ColourMode mode;
    int columns, rows;
    std::string bytes;
  } cases[] = {
      {"the screen's own size", xterm, ColourMode::Palette256, 80, 25, ""},
      {"black and white: the terminal's background is black", xterm, ColourMode::None, 120, 40, ""},
      {"wider", xterm, ColourMode::Palette256, 82, 25, blackPalette + RowsFrom(1, 25, "81", "\33[K")},
      {"taller", xterm, ColourMode::Palette256, 80, 27, blackPalette + RowsFrom(26, 27, "1", "\33[K")},
      {"both, in sixteen colours", xterm, ColourMode::Sixteen, 81, 26,
       "\33[0;37;40m" + RowsFrom(1, 25, "81", "\33[K") + RowsFrom(26, 26, "1", "\33[K")},
      {"written as blanks without back-colour erase", noErase, ColourMode::TrueColour, 83, 26,
       "\33[0;38;2;170;170;170;48;2;0;0;0m" + RowsFrom(1, 25, "81", "   ") +
           RowsFrom(26, 26, "1", std::string(83, ' '))},
  };
  // At 80 by 25, or in black and white, no bytes are expected. At 82 columns, rows 1 to 25 are
  // cleared from column 81. Without erasing, 83 columns means 83 - 80 = 3 spaces on rows 1 to 25,
  // and all 83 on row 26.
  for (const auto& c : cases)
    EXPECT_EQ(PaintWindowSurround(c.caps, c.mode, c.columns, c.rows), c.bytes) << c.name;
}
}  // namespace
