// A small program on the real terminal for the end-to-end tests: a shadowed
// double box on the alternate screen that shows the code of every key
// pressed, until Escape, dropping type-ahead before each key as the help
// program does (pasted keys stay); then a yes/no question in console text on the
// user's own screen, taken away once answered, and the answer as the
// program's own line on standard output.
#include "console/console_services.h"
#include "console/real_terminal.h"

int main() {
  ToolkitStartup(RealTerminal());
  ConsoleStartup();
  Terminal& terminal = BoundTerminal();

  terminal.EnterFullScreen();
  terminal.SetPasteMode(true);
  OpenWindow(15, 6, 65, 14, 15, 1, 7);
  WriteCentredBetween(15, 65, 8, 14, 1, "Console smoke test");
  WriteCentredBetween(15, 65, 10, 7, 1, "Press keys; Escape leaves.");
  WriteAt(16, 13, 7, 1, "\xAF \xDB\xB0\xB1\xB2 \xFA\xFA \x18\x19 \x02 \xAE");
  NormalCursor();
  for (KeyCode key = Key::None; key != Key::Escape;) {
    MoveCursor(40, 12);
    FlushKeyboard();
    key = GetKeyOrCharacter();
    WriteCentredBetween(15, 65, 12, 15, 1, PadRightText("Last key: " + NumberText(key), 14, ' '));
  }
  terminal.SetPasteMode(false);
  CloseWindow();
  HideCursor();
  PresentScreen();
  terminal.LeaveFullScreen();

  const bool yes = AskYesNo("Leave the smoke test", true);
  terminal.ConsoleEraseLines(2);
  terminal.ConsoleWrite(yes ? "Answer: yes\n" : "Answer: no\n", false);
  ToolkitShutdown();
  return 0;
}
