/*
 * Exercises the window stack on a HeadlessConsole. Each OpenWindow keeps what it covers and the
 * cursor, and CloseWindow puts back the latest window's copy. At most MaxOpenWindows windows can
 * be open: an open beyond that is skipped, and so is the close that pairs with it. Also covers
 * shadows, growing windows, whole-screen slots and caller-owned area buffers.
 */
#include <gtest/gtest.h>

#include "console/headless_terminal.h"
#include "console/toolkit.h"

namespace {
using Cells = decltype(Screen::cells);

// A screen full of distinct characters, so that any cell put back wrongly shows.
void PaintPattern() {
  // The character is '!' + (x + y) % 90 and the attribute is y % 8, so neighbouring cells differ
  // and a cell put back in the wrong place shows.
  for (int y = 1; y <= ScreenHeight; ++y)
    for (int x = 1; x <= ScreenWidth; ++x) CellAt(TheScreen(), x, y) = Cell{static_cast<std::uint8_t>('!' + (x + y) % 90), static_cast<std::uint8_t>(y % 8)};
}

TEST(Windows, NestedWindowsRestoreWhatTheyCoveredAndTheCursor) {
  HeadlessConsole console;
  PaintPattern();
  MoveCursor(7, 3);
  const Cells before = TheScreen().cells;

  OpenWindow(10, 5, 40, 12, 15, 1, 7);
  MoveCursor(12, 6);
  const Cells withOne = TheScreen().cells;
  OpenWindow(20, 8, 60, 20, 14, 4, 2);
  WriteAt(21, 9, 14, 4, "inside");
  MoveCursor(30, 10);

  // This goes back to the state after MoveCursor(12, 6), not (7, 3): each window keeps the cursor
  // from the moment it opened.
  CloseWindow();
  EXPECT_EQ(TheScreen().cells, withOne);
  EXPECT_EQ(CursorColumn(), 12);
  CloseWindow();
  EXPECT_EQ(TheScreen().cells, before);
  EXPECT_EQ(CursorColumn(), 7);
  EXPECT_EQ(CursorRow(), 3);
  EXPECT_EQ(OpenWindowCount(), 0);
}

TEST(Windows, AnEleventhWindowIsSkippedAndItsCloseIsPairedWithIt) {
  HeadlessConsole console;
  PaintPattern();
  std::vector<Cells> under;
  for (int i = 0; i < MaxOpenWindows; ++i) {
    under.push_back(TheScreen().cells);
    OpenWindow(1 + i, 1 + i, 30 + i, 10 + i, 15, 1, 1);
  }
  const Cells withTen = TheScreen().cells;

  // The eleventh open draws nothing and leaves the count at MaxOpenWindows.
  OpenWindow(50, 15, 70, 20, 15, 4, 2);
  EXPECT_EQ(TheScreen().cells, withTen) << "the eleventh window must not be drawn";
  EXPECT_EQ(OpenWindowCount(), MaxOpenWindows);

  WriteAt(11, 11, 15, 1, "inside the tenth");
  const Cells withText = TheScreen().cells;
  // This close pairs with the skipped eleventh open, so the tenth window and its text stay. The
  // ten closes that follow restore under[9] down to under[0].
  CloseWindow();
  EXPECT_EQ(TheScreen().cells, withText) << "the eleventh's close must be skipped";

  for (int i = MaxOpenWindows - 1; i >= 0; --i) {
    CloseWindow();
    EXPECT_EQ(TheScreen().cells, under[i]) << "window " << i + 1;
  }
}

TEST(Windows, AShadowedWindowDrawsTheShadowAndTakesItBackOnClose) {
  HeadlessConsole console;
  const Cells before = TheScreen().cells;
  OpenWindow(5, 3, 9, 6, 15, 1, 7);
  // Sends the frame to the headless terminal, so Row and AttrAt read what it shows.
  PresentScreen();
  const HeadlessTerminal& t = console.terminal;
  // Index 3 is column 4, one left of the window's column 5. Row 7 lies below the window's bottom
  // row, 6.
  EXPECT_EQ(Row(t, 3).substr(3, 7), " \xC9\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(Row(t, 4).substr(3, 7), "\xDB\xBA   \xBA ");
  EXPECT_EQ(Row(t, 7).substr(3, 7), "\xDB\xDB\xDB\xDB\xDB  ");
  EXPECT_EQ(AttrAt(t, 4, 7), 0x08) << "dark grey on black";
  EXPECT_EQ(AttrAt(t, 6, 4), 0x1F);
  CloseWindow();
  EXPECT_EQ(TheScreen().cells, before);
}

TEST(Windows, NoShadowInTheFirstColumn) {
  HeadlessConsole console;
  OpenWindow(1, 1, 5, 3, 15, 1, 6);
  // Six cells from column 1 on row 4, the row under the window. The earlier test also changes the
  // column left of the window; here that would be column 0, and the row stays blank.
  EXPECT_EQ(ReadScreenRow(1, 6, 4), "      ");
}

TEST(Windows, AGrowingWindowEndsAsTheSameBoxAndPutsBackTheScreen) {
  HeadlessConsole console;
  PaintPattern();
  const Cells before = TheScreen().cells;
  OpenWindow(3, 3, 70, 20, 7, 1, 7);
  const Cells drawnAtOnce = TheScreen().cells;
  CloseWindow();

  OpenGrowingWindow(3, 3, 70, 20, 7, 1, 7);
  // The growing window must end with exactly the cells OpenWindow draws at once.
  EXPECT_EQ(TheScreen().cells, drawnAtOnce);
  EXPECT_GT(console.terminal.presents, 1) << "the box grows over several frames";
  CloseWindow();
  EXPECT_EQ(TheScreen().cells, before);
}

TEST(ScreenSlots, SaveRestoreAndDisposeTheWholeScreenAndCursor) {
  HeadlessConsole console;
  PaintPattern();
  MoveCursor(9, 9);
  const Cells before = TheScreen().cells;
  // Slot 2 holds the whole screen and the cursor, so restoring it undoes the full-screen window
  // and the MoveCursor(1, 1).
  SaveScreen(2);
  OpenWindow(1, 1, 80, 25, 7, 0, 0);
  MoveCursor(1, 1);

  RestoreScreen(2);
  EXPECT_EQ(TheScreen().cells, before);
  EXPECT_EQ(CursorColumn(), 9);

  // After disposal the slot is empty, so the later RestoreScreen leaves the written text in place.
  DisposeScreen(2);
  WriteAt(1, 1, 7, 0, "changed");
  RestoreScreen(2);
  EXPECT_EQ(ReadScreenRow(1, 7, 1), "changed") << "a disposed slot restores nothing";
}

TEST(ScreenAreas, SaveAndRestoreACallersArea) {
  HeadlessConsole console;
  PaintPattern();
  const Cells before = TheScreen().cells;
  AreaBuffer buffer;
  // The caller owns the buffer and passes the same corners to SaveArea and RestoreArea.
  SaveArea(10, 10, 20, 12, buffer);
  FillBox(10, 10, 20, 12, 7, 0, 0);
  RestoreArea(10, 10, 20, 12, buffer);
  EXPECT_EQ(TheScreen().cells, before);
}
}  // namespace
