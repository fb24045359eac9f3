/*
 * Checks how the cursor is placed, shaped, shown or hidden after a frame, starting from what the
 * terminal is known to show. Each case calls PlaceCursor twice on one picture, and the second call
 * must send nothing, so the first has to record what it sent.
 */
#include <gtest/gtest.h>

#include "console/cursor_placement.h"

namespace {
struct CursorCase {
  const char* name;
  CursorVisibility visibility;  // as the terminal has it, at the top left
  CursorShape style;
  CursorShape shape;  // the frame's, at column 5 of row 3
  const char* expected;
};

const CursorCase CursorCases[] = {
    {"hidden stays hidden", CursorVisibility::Hidden, CursorShape::Default, CursorShape::Hidden, ""},
    {"hiding leaves the cursor where it is", CursorVisibility::Normal, CursorShape::Underline, CursorShape::Hidden,
     "\33[?25l"},
    {"showing places it first", CursorVisibility::Hidden, CursorShape::Default, CursorShape::Underline,
     "\33[3;5H\33[4 q\33[?25h"},
    {"its style is set once", CursorVisibility::Hidden, CursorShape::Underline, CursorShape::Underline,
     "\33[3;5H\33[?25h"},
    {"a block without a block style is very visible", CursorVisibility::Normal, CursorShape::Underline,
     CursorShape::Block, "\33[3;5H\33[?12;25h"},
    {"the terminal's own cursor", CursorVisibility::Normal, CursorShape::Underline, CursorShape::Default,
     "\33[3;5H\33[0 q"},
    {"nothing known", CursorVisibility::Unknown, CursorShape::Default, CursorShape::Hidden, "\33[?25l"},
};

// Only the cursor sequences the cases use are set. Underline is the one style offered, so a block
// cursor falls back to the very visible sequence and no style change is sent.
TEST(CursorPlacement, PlacesShowsOrHidesTheCursor) {
  TerminalCapabilities caps;
  caps.moves = ReadTerminalCapabilities("xterm-256color").moves;
  caps.hideCursor = "\33[?25l";
  caps.showCursor = "\33[?25h";
  caps.veryVisibleCursor = "\33[?12;25h";
  caps.underlineCursor = "\33[4 q";
  caps.defaultCursor = "\33[0 q";
  for (const CursorCase& c : CursorCases) {
    TerminalPicture picture;
    picture.column = 1;
    // The picture's cursor is at 1,1, so any case that shows the cursor must first move it to row
    // 3, column 5.
    picture.row = 1;
    picture.visibility = c.visibility;
    picture.style = c.style;
    Screen frame;
    frame.cursorShape = c.shape;
    frame.cursorX = 5;
    frame.cursorY = 3;
    EXPECT_EQ(PlaceCursor(picture, frame, caps), c.expected) << c.name;
    EXPECT_EQ(PlaceCursor(picture, frame, caps), "") << c.name << ", placed twice";
  }
}
}  // namespace
