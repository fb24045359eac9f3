#include "help_front_door.h"

#include "console/console_services.h"
#include "console/real_terminal.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/user_colours.h"
#include "help/session/banner.h"
#include "help/session/run_help.h"

// Brings up the console and the user colours, runs one Help session with the help switch as its
// starting command line, and shuts the toolkit down; the farewell is written only when nothing is
// to run.
bool RunHelpFrontDoor(const std::string& helpSwitch, std::string& commandLine) {
  ToolkitStartup(RealTerminal());
  ConsoleStartup();
  InitialiseColoursOnFirstRun();
  LoadUserColours();
  commandLine = helpSwitch;
  const bool toRun = RunHelpSession(Banner, commandLine);
  if (!toRun) WriteFarewell();
  ToolkitShutdown();
  return toRun;
}
