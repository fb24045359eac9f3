#include "console/cursor_placement.h"

#include "console/cursor_motion.h"

// A hidden cursor is left wherever the frame ended. Without a block cursor
// style the block cursor is the terminal's very visible one.
std::string PlaceCursor(TerminalPicture& shown, const Screen& frame, const TerminalCapabilities& caps) {
  std::string out;
  if (frame.cursorShape == CursorShape::Hidden) {
    if (shown.visibility != CursorVisibility::Hidden) out += caps.hideCursor;
    shown.visibility = CursorVisibility::Hidden;
    return out;
  }
  out += CursorMotion(caps.moves, shown.column, shown.row, frame.cursorX, frame.cursorY);
  shown.column = frame.cursorX;
  shown.row = frame.cursorY;
  if (frame.cursorShape != shown.style) out += CursorStyleSequence(caps, frame.cursorShape);
  shown.style = frame.cursorShape;
  const bool veryVisible = frame.cursorShape == CursorShape::Block && caps.blockCursor.empty();
  const CursorVisibility visibility = veryVisible ? CursorVisibility::VeryVisible : CursorVisibility::Normal;
  if (shown.visibility != visibility) out += veryVisible ? caps.veryVisibleCursor : caps.showCursor;
  shown.visibility = visibility;
  return out;
}
