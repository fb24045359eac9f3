#include "help/session/closing_question.h"

#include <algorithm>

#include "console/console_services.h"
#include "console/toolkit.h"

namespace {

constexpr int ConsoleWidth = 80;

// The lines the question used: its heading, the command line (wrapped at the
// screen's width), the question itself and the line the answer moved to.
int LinesUsed(const std::string& commandLine) {
  const int commandLines = std::max<int>(1, (commandLine.size() + ConsoleWidth - 1) / ConsoleWidth);
  return 1 + commandLines + 1 + 1;
}

void AskToRun(std::string& commandLine) {
  Terminal& terminal = BoundTerminal();
  const int lines = LinesUsed(commandLine);
  NormalCursor();
  ConsoleTextBright = true;
  terminal.ConsoleWrite("The \"command line\" contains:\n", ConsoleTextBright);
  terminal.ConsoleWrite(commandLine + "\n", ConsoleTextBright);
  if (AskYesNo("Do you want to run TWYNE", true)) {
    commandLine += ' ';
  } else {
    commandLine.clear();
  }
  ConsoleTextBright = false;
  terminal.ConsoleEraseLines(lines);
  HideCursor();
}

}  // namespace

bool ConfirmCommandLine(std::string& commandLine) {
  commandLine = TrimLeading(TrimTrailing(commandLine, " "), " ");
  if (!commandLine.empty()) AskToRun(commandLine);
  return !commandLine.empty();
}
