#include <gtest/gtest.h>

#include "console/cursor_motion.h"
#include "console/terminal_capabilities.h"

namespace {
struct MotionCase {
  int fromColumn, fromRow, toColumn, toRow;
  const char* expected;
};

// xterm's moves; a line feed moves down only, the full screen having
// turned off its translation. A column or row of 0 is not known.
const MotionCase MotionCases[] = {
    {5, 3, 5, 3, ""},
    {0, 0, 1, 1, "\33[H"},
    {0, 0, 1, 12, "\33[12;1H"},
    {0, 0, 7, 12, "\33[12;7H"},
    {9, 4, 1, 4, "\r"},
    {9, 4, 8, 4, "\b"},
    {9, 4, 10, 4, "\33[C"},
    {9, 4, 30, 4, "\33[21C"},
    {60, 4, 5, 4, "\33[5G"},
    {9, 4, 9, 5, "\n"},
    {9, 4, 9, 1, "\33[3A"},
    {9, 4, 10, 5, "\n\33[C"},
    {9, 4, 40, 20, "\33[20;40H"},
    {0, 4, 1, 4, "\r"},
    {0, 4, 1, 5, "\r\n"},
    {0, 4, 3, 4, "\r\33[2C"},
    {0, 4, 30, 4, "\r\33[29C"},
    {0, 14, 30, 4, "\33[4;30H"},
};

TEST(CursorMotion, TakesTheShortestMove) {
  const CursorMoves xterm = ReadTerminalCapabilities("xterm-256color").moves;
  for (const MotionCase& c : MotionCases)
    EXPECT_EQ(CursorMotion(xterm, c.fromColumn, c.fromRow, c.toColumn, c.toRow), c.expected)
        << c.fromColumn << "," << c.fromRow << " to " << c.toColumn << "," << c.toRow;
}
}  // namespace
