/*
 * Drives the console drawing calls against a headless screen and reads the cells back. It covers
 * box and line styles, clipping and centring of text, colours packed into attribute bytes, and
 * cursor shapes and moves. Each case makes its own HeadlessConsole.
 */
#include <gtest/gtest.h>

#include "console/console_services.h"
#include "console/headless_terminal.h"

namespace {
struct BoxCase {
  BoxStyle style;
  const char* top;     // the top row of a box from column 1 to 4
  const char* middle;  // a row between
  const char* bottom;
};

// Style 7 draws the same frame as style 2. A style that is a printable character, such as '*',
// draws the whole frame in that character.
const BoxCase BoxCases[] = {
    {0, "    ", "    ", "    "},
    {1, "\xDA\xC4\xC4\xBF", "\xB3  \xB3", "\xC0\xC4\xC4\xD9"},
    {2, "\xC9\xCD\xCD\xBB", "\xBA  \xBA", "\xC8\xCD\xCD\xBC"},
    {3, "\xD6\xC4\xC4\xB7", "\xBA  \xBA", "\xD3\xC4\xC4\xBD"},
    {4, "\xD5\xCD\xCD\xB8", "\xB3  \xB3", "\xD4\xCD\xCD\xBE"},
    {7, "\xC9\xCD\xCD\xBB", "\xBA  \xBA", "\xC8\xCD\xCD\xBC"},
    {'*', "****", "*  *", "****"},
};

TEST(Boxes, FrameStyles) {
  for (const BoxCase& c : BoxCases) {
    HeadlessConsole console;
    // The x's on row 2 show that FillBox blanks the inside of the box, while DrawBox in the next
    // test keeps it.
    WriteAt(1, 2, 7, 0, "xxxx");
    FillBox(1, 1, 4, 3, 7, 0, c.style);
    EXPECT_EQ(ReadScreenRow(1, 4, 1), c.top) << "style " << c.style;
    EXPECT_EQ(ReadScreenRow(1, 4, 2), c.middle) << "style " << c.style;
    EXPECT_EQ(ReadScreenRow(1, 4, 3), c.bottom) << "style " << c.style;
  }
}

TEST(Boxes, DrawBoxLeavesTheInsideAlone) {
  HeadlessConsole console;
  WriteAt(1, 2, 7, 0, "abcd");
  DrawBox(1, 1, 4, 3, 7, 0, 1);
  EXPECT_EQ(ReadScreenRow(1, 4, 2), "\xB3" "bc\xB3");
}

TEST(Lines, HorizontalLineStyles) {
  // Styles 1, 3, 6 and 8 share one line character, and 2, 4, 7 and 9 share another. Style 0 draws
  // blanks, while 5 and '=' are drawn as that byte itself.
  const std::pair<int, char> cases[] = {{0, ' '}, {1, '\xC4'}, {3, '\xC4'}, {6, '\xC4'}, {8, '\xC4'}, {2, '\xCD'},
                                        {4, '\xCD'}, {7, '\xCD'}, {9, '\xCD'}, {5, '\x05'}, {'=', '='}};
  for (auto [style, ch] : cases) {
    HeadlessConsole console;
    WriteAt(1, 1, 7, 0, "abcde");
    HorizontalLine(2, 4, 1, 14, 1, style);
    EXPECT_EQ(ReadScreenRow(1, 5, 1), std::string("a") + std::string(3, ch) + "e") << "style " << style;
    // Colour 14 on background 1 packs as 1 * 16 + 14 = 0x1E.
    EXPECT_EQ(CellAt(TheScreen(), 3, 1).attr, 0x1E);
  }
}

TEST(Lines, VerticalLine) {
  HeadlessConsole console;
  // Only rows 2 to 4 are drawn, so rows 1 and 5 stay blank. The second call ends above its start
  // and draws nothing.
  VerticalLine(5, 2, 4, 7, 0, 179);
  EXPECT_EQ(ReadScreenRow(5, 5, 1) + ReadScreenRow(5, 5, 2) + ReadScreenRow(5, 5, 4) + ReadScreenRow(5, 5, 5),
            " \xB3\xB3 ");
  VerticalLine(6, 4, 3, 7, 0, 'x');
  EXPECT_EQ(ReadScreenRow(6, 6, 3) + ReadScreenRow(6, 6, 4), "  ");
}

TEST(Writes, PlacesAndColours) {
  HeadlessConsole console;
  // Starting at column 79, only two of the three characters fit. White 15 on background 4 packs as
  // 0x4F.
  WriteAt(79, 1, 15, 4, "abc");
  WriteCentred(2, 7, 0, "abcd");
  // The ten columns from 11 to 20 leave six spare around four characters, three on each side, so
  // the text starts at column 14.
  WriteCentredBetween(11, 20, 3, 7, 0, "abcd");
  WriteCentredBetween(11, 12, 4, 7, 0, "abcd");
  WriteAt(1, 5, 128 + 14, 1, "b");
  EXPECT_EQ(ReadScreenRow(79, 80, 1), "ab") << "cut at the screen's edge";
  EXPECT_EQ(CellAt(TheScreen(), 79, 1).attr, 0x4F);
  EXPECT_EQ(ReadScreenRow(38, 41, 2), "abcd") << "column 40 - length div 2";
  EXPECT_EQ(ReadScreenRow(14, 17, 3), "abcd");
  EXPECT_EQ(ReadScreenRow(11, 14, 4), "abcd") << "at x1 when wider";
  EXPECT_EQ(CellAt(TheScreen(), 1, 5).attr, 0x80 | 0x1E) << "128 + c blinks";
  EXPECT_EQ(ScreenText(1, 80, 1).size(), 80u);
  EXPECT_EQ(TheScreen().cursorX, 1) << "writes never move the cursor";
}

TEST(Cursor, ShapesAndMoves) {
  HeadlessConsole console;
  NormalCursor();
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Underline);
  BlockCursor();
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Block);
  HideCursor();
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
  StartupCursor();
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Default);
  MoveCursor(80, 25);
  // 81,26 lies off the 80 by 25 screen, so this move is refused and the cursor stays at 80,25.
  MoveCursor(81, 26);
  EXPECT_EQ(CursorColumn(), 80);
  EXPECT_EQ(CursorRow(), 25);
}

TEST(Cursor, ScreenRowsFindsTheLastRowAndPutsTheCursorBack) {
  HeadlessConsole console;
  MoveCursor(12, 7);
  BlockCursor();
  EXPECT_EQ(ScreenRows(), 25);
  EXPECT_EQ(CursorColumn(), 12);
  EXPECT_EQ(CursorRow(), 7);
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Default) << "ends with the start-up cursor";
}
}  // namespace
