#include "console/toolkit_state.h"

// A move off the screen leaves the cursor where it is; ScreenRows relies on
// this to find the last row.
void MoveCursor(int x, int y) {
  if (!OnScreenAt(x, y)) return;
  TheScreen().cursorX = x;
  TheScreen().cursorY = y;
}

int CursorColumn() { return TheScreen().cursorX; }
int CursorRow() { return TheScreen().cursorY; }
void BlockCursor() { TheScreen().cursorShape = CursorShape::Block; }

KeyCode GetKey() {
  PresentScreen();
  return BoundTerminal().ReadKey();
}

void FlushKeyboard() { BoundTerminal().FlushKeys(); }
