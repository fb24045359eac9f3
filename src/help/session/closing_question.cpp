#include "help/session/closing_question.h"

#include <algorithm>

#include "console/console_services.h"
#include "console/toolkit.h"

namespace {

constexpr std::size_t WindowWidth = 80;

// The command line in rows of the question's 80-column window, so that the
// rows it takes are known whatever the terminal's width. The console takes
// code 10 (Ctrl-J, typed into the line) for a line end, which would break
// that count: it shows as a blank.
std::string InWindowRows(std::string commandLine, int& rows) {
  std::replace(commandLine.begin(), commandLine.end(), '\n', ' ');
  std::string text;
  rows = 0;
  for (std::size_t at = 0; at < commandLine.size(); at += WindowWidth, ++rows) {
    text += commandLine.substr(at, WindowWidth) + "\n";
  }
  return text;
}

void AskToRun(std::string& commandLine) {
  Terminal& terminal = BoundTerminal();
  int commandRows = 0;
  const std::string shown = InWindowRows(commandLine, commandRows);
  NormalCursor();
  ConsoleTextBright = true;
  terminal.ConsoleWrite("The \"command line\" contains:\n", ConsoleTextBright);
  terminal.ConsoleWrite(shown, ConsoleTextBright);
  const bool yes = AskYesNo("Do you want to run TWYNE", true);
  ConsoleTextBright = false;
  if (yes) {
    commandLine += ' ';
  } else {
    commandLine.clear();
  }
  // The heading, the command line, the question and the line the answer
  // moved to.
  terminal.ConsoleEraseLines(1 + commandRows + 2);
  HideCursor();
}

}  // namespace

bool ConfirmCommandLine(std::string& commandLine) {
  commandLine = TrimLeading(TrimTrailing(commandLine, " "), " ");
  if (!commandLine.empty()) AskToRun(commandLine);
  return !commandLine.empty();
}
