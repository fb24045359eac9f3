// A tmux capture with its colours read back as cells, as screen_picture
// draws them.
#include <gtest/gtest.h>

#include "styled_capture.h"

namespace {

constexpr Rgb Black = 0x000000, Blue = 0x0000AA, Red = 0xAA0000, LightGrey = 0xAAAAAA, Yellow = 0xFFFF55,
              White = 0xFFFFFF, BrightRed = 0xFF5555;

struct CellCase {
  const char* capture;
  int column, row;
  char32_t glyph;
  Rgb foreground, background;
};

const CellCase Cases[] = {
    {"plain", 0, 0, U'p', LightGrey, Black},
    {"\x1b[93m\x1b[44mA", 0, 0, U'A', Yellow, Blue},
    {"\x1b[31;1mB", 0, 0, U'B', BrightRed, Black},     // bold brightens the dark colours
    {"\x1b[97;41;7mC", 0, 0, U'C', Red, White},        // reverse swaps them
    {"\x1b[38;5;11;48;5;4mD", 0, 0, U'D', Yellow, Blue},  // palette numbers
    {"\x1b[38;2;1;2;3mE", 0, 0, U'E', 0x010203, Black},
    {"\x1b[44mx\x1b[mF", 1, 0, U'F', LightGrey, Black},  // an empty SGR resets
    {"\x1b[44mrow one\nG", 0, 1, U'G', LightGrey, Blue},  // colours carry to the next row
    {"\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90", 2, 0, U'\u2510', LightGrey, Black},
    {"ab\x1b[2Jc", 2, 0, U'c', LightGrey, Black},  // other sequences are skipped
    {"short", 40, 0, U' ', LightGrey, Black},      // past the row's end
};

TEST(StyledCapture, ReadsEachCellsCharacterAndColours) {
  for (const CellCase& c : Cases) {
    CellGrid grid = ReadStyledCapture(c.capture, 80, 25);
    const PictureCell& cell = grid.At(c.column, c.row);
    EXPECT_EQ(cell.glyph, c.glyph) << c.capture;
    EXPECT_EQ(cell.foreground, c.foreground) << c.capture;
    EXPECT_EQ(cell.background, c.background) << c.capture;
  }
}

TEST(StyledCapture, KeepsToTheGrid) {
  const CellGrid grid = ReadStyledCapture(std::string(100, 'x') + "\n" + std::string(30, '\n') + "y", 80, 25);
  EXPECT_EQ(grid.cells.size(), 80u * 25u);
  EXPECT_EQ(grid.cells[79].glyph, U'x');
  EXPECT_EQ(grid.cells[80].glyph, U' ');
}

}  // namespace
