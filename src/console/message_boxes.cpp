/*
 * Shows a message of at most 80 characters, either bare on one row with the cells under it saved
 * and restored, or in a bordered window. It then waits, for MessageTimeout milliseconds when that
 * is positive, else for a key from the set. TimedMessageBox sets the timeout around one call and
 * resets it to -1.
 */
#include "console/console_services.h"

namespace {
// The cells under the one bare message that may be shown at a time.
AreaBuffer BareMessageCells;
}  // namespace

KeyCode MessageBox(int x, int y, int fg, int bg, BoxStyle style, bool beep, const KeySet& keys,
                   std::string_view text) {
  text = text.substr(0, 80);
  const int length = static_cast<int>(text.size());
  const bool bare = style == 0;
  if (bare) {
    // Every bare message shares BareMessageCells, so only one can be up at a time.
    SaveArea(x, y, x + length - 1, y, BareMessageCells);
    WriteAt(x, y, fg, bg, text);
  } else {
    // The window is two columns wider than the text and three rows tall, for its border.
    OpenWindow(x, y, x + length + 1, y + 2, fg, bg, style);
    WriteAt(x + 1, y + 1, fg, bg, text);
  }

  const std::int32_t timeout = TheConsoleState.MessageTimeout;
  // At -1 there is no beep here; ReadValidKey beeps on refused keys instead.
  if (beep && timeout >= 0) Beep();
  KeyCode key = Key::None;
  if (timeout > 0) {
    // A timed wait returns Key::None, even if a key was pressed.
    WaitForKey(static_cast<std::uint16_t>(timeout));
  } else {
    key = ReadValidKey(keys, false, beep);
  }

  if (bare) {
    RestoreArea(x, y, x + length - 1, y, BareMessageCells);
  } else {
    CloseWindow();
  }
  return key;
}

void TimedMessageBox(int x, int y, int fg, int bg, BoxStyle style, std::uint16_t milliseconds, bool beep,
                     std::string_view text) {
  // Zero milliseconds makes the timeout 0, so the message waits for any key.
  TheConsoleState.MessageTimeout = milliseconds;
  MessageBox(x, y, fg, bg, style, beep, AnyKeySet(), text);
  TheConsoleState.MessageTimeout = -1;
}
