#include "console/console_services.h"

void VerticalLine(int x, int y1, int y2, int fg, int bg, std::uint8_t ch) {
  for (int y = y1; y <= y2; ++y) WriteAt(x, y, fg, bg, std::string(1, static_cast<char>(ch)));
}

// ReadScreenRow keeps to one row of the screen, so the text is never longer than 80.
std::string ScreenText(int x1, int x2, int y) { return ReadScreenRow(x1, x2, y); }

void NormalCursor() { TheScreen().cursorShape = TheConsoleState.NormalCursorShape; }
void HideCursor() { TheScreen().cursorShape = CursorShape::Hidden; }
void StartupCursor() { TheScreen().cursorShape = TheConsoleState.StartCursorShape; }

// Finds the last row by moving down until a move no longer changes the row.
int ScreenRows() {
  const int x = CursorColumn();
  const int y = CursorRow();
  HideCursor();
  MoveCursor(1, 1);
  int last = CursorRow();
  for (;;) {
    MoveCursor(1, last + 1);
    if (CursorRow() == last) break;
    last = CursorRow();
  }
  MoveCursor(x, y);
  StartupCursor();
  return last;
}
