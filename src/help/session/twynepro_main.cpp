// The help program's host: it stands in for the merge engine, which would
// run the command line the user built and confirmed in Help.
#include <string>

#include "console/console_services.h"
#include "console/real_terminal.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/session/banner.h"
#include "help/session/host_command_line.h"
#include "help/session/run_help.h"

int main(int argc, char* argv[]) {
  ToolkitStartup(RealTerminal());
  ConsoleStartup();
  InitialiseColoursOnFirstRun();
  std::string commandLine = HostCommandLine(argc, argv);
  RunHelp(Banner, commandLine);
  BoundTerminal().ConsoleWrite("\nPretend TWYNELIST Professional just ran!\n", false);
  ToolkitShutdown();
  return 0;
}
