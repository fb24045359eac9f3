// A window that draws only its frame, on the toolkit's window stack.
#include "help/content/open_frame_window.h"

#include <gtest/gtest.h>

#include "console/headless_terminal.h"

namespace {

// The window spans columns 2 to 6 and rows 1 to 3. Only its border cells change, drawn in
// attribute 15 on 1; the cells inside and the cell at column 7 keep their earlier text, and
// closing restores every cell.
TEST(OpenFrameWindow, DrawsOnlyTheFrameAndCloseWindowGivesTheAreaBack) {
  HeadlessConsole console;
  WriteAt(1, 1, 7, 0, "abcdefghij");
  WriteAt(1, 2, 7, 0, "klmnopqrst");
  WriteAt(1, 3, 7, 0, "uvwxyz0123");
  const Screen before = TheScreen();
  OpenFrameWindow(2, 1, 6, 3, 15, 1, 1);
  EXPECT_EQ(OpenWindowCount(), 1);
  const Screen& framed = TheScreen();
  EXPECT_EQ(CellAt(framed, 2, 1).ch, 218);
  EXPECT_EQ(CellAt(framed, 6, 3).ch, 217);
  EXPECT_EQ(CellAt(framed, 2, 1).attr, Attribute(15, 1));
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(CellAt(framed, x, 2), CellAt(before, x, 2)) << x;  // the inside stays
  EXPECT_EQ(CellAt(framed, 7, 2), CellAt(before, 7, 2));
  CloseWindow();
  EXPECT_EQ(TheScreen().cells, before.cells);
  EXPECT_EQ(OpenWindowCount(), 0);
}

// With the stack already full, the extra frame window draws nothing; its CloseWindow closes
// nothing either, so the count stays at MaxOpenWindows and later closes still pair with their
// opens.
TEST(OpenFrameWindow, PastTheWindowLimitNothingIsDrawnAndClosesStayPaired) {
  HeadlessConsole console;
  for (int i = 0; i < MaxOpenWindows; ++i) OpenWindow(1, 1, 10, 5, 7, 0, 1);
  const Screen full = TheScreen();
  OpenFrameWindow(20, 10, 40, 20, 15, 1, 1);
  EXPECT_EQ(TheScreen().cells, full.cells);
  CloseWindow();  // the frame window's: nothing to give back
  EXPECT_EQ(OpenWindowCount(), MaxOpenWindows);
}

}  // namespace
