#include "help/session/closing_question.h"

#include "console/console_services.h"
#include "console/toolkit.h"

namespace {

void AskToRun(std::string& commandLine) {
  Terminal& terminal = BoundTerminal();
  NormalCursor();
  terminal.ConsoleWrite("The \"command line\" contains:\n", true);
  terminal.ConsoleWrite(commandLine + "\n", true);
  if (AskYesNo("Do you want to run TWYNE", true)) {
    commandLine += ' ';
  } else {
    commandLine.clear();
  }
  // The two lines, the question and the new line the answer moved to.
  terminal.ConsoleEraseLines(4);
  HideCursor();
}

}  // namespace

bool ConfirmCommandLine(std::string& commandLine) {
  commandLine = TrimLeading(TrimTrailing(commandLine, " "), " ");
  if (!commandLine.empty()) AskToRun(commandLine);
  return !commandLine.empty();
}
