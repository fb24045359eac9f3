#include "help/session/run_help.h"

#include <cstdlib>

#include "console/console_services.h"
#include "console/toolkit.h"
#include "help/print/print_jobs.h"
#include "help/session/closing_question.h"
#include "help/session/help_main_loop.h"
#include "help/session/help_session.h"

namespace {

// Slot 1 holds the user's own screen while Help is shown.
constexpr int UserScreenSlot = 1;

void EnterHelpScreen() {
  SaveScreen(UserScreenSlot);
  BoundTerminal().EnterFullScreen();
  // The fresh screen is blank, as a text-mode switch leaves it.
  FillBox(1, 1, 80, 25, 7, 0, 0);
  HideCursor();
}

void LeaveHelpScreen() {
  HideCursor();
  RestoreScreen(UserScreenSlot);
  DisposeScreen(UserScreenSlot);
  BoundTerminal().LeaveFullScreen();
}

}  // namespace

bool RunHelpSession(std::string_view banner, std::string& commandLine) {
  HelpSession session{.banner = std::string(banner.substr(0, 80)), .commandLine = commandLine};
  EnterHelpScreen();
  // Help started with parameters (a help switch) cannot build a command.
  session.commandEntryAllowed = commandLine.empty();
  commandLine.clear();
  HelpMainLoop(session);
  FinishPrintOutput();
  LeaveHelpScreen();
  return ConfirmCommandLine(commandLine);
}

// The smiling face is code 2 of the PC character set, the filled one (U+263B).
void WriteFarewell() { BoundTerminal().ConsoleWrite("\nHappy Merging! \x02\n", false); }

void RunHelp(std::string_view banner, std::string& commandLine) {
  if (RunHelpSession(banner, commandLine)) return;
  WriteFarewell();
  ToolkitShutdown();
  std::exit(0);
}
