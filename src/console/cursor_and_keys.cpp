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

// Above 127 a typed character shares its code with an extended key ('¡' and
// Alt-X are both 173), so outside the field editor such a character is a key
// no set accepts rather than a command the user never gave; where it may be
// the meta byte of an Alt key, it is that Alt key.
KeyCode GetKey() {
  const KeyCode key = GetKeyOrCharacter();
  Terminal& t = BoundTerminal();
  if (!t.LastKeyWasCharacter()) return key;
  if (const KeyCode alt = t.LastKeyAsAltKey(); alt != Key::None) return alt;
  return key >= 128 ? Key::None : key;
}

KeyCode GetKeyOrCharacter() {
  PresentScreen();
  return BoundTerminal().ReadKey();
}

void FlushKeyboard() { BoundTerminal().FlushKeys(); }
