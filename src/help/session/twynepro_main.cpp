// The help program's host: it stands in for the merge engine, which would
// run the command line the user built and confirmed in Help.
#include <cstdio>
#include <string_view>

#include "console/console_services.h"
#include "console/real_terminal.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/user_colours.h"
#include "help/session/banner.h"
#include "help/session/host_command_line.h"
#include "help/session/run_help.h"

namespace {

constexpr const char* Usage =
    "Usage: twynepro [PARAMETER]...\n"
    "Full-screen, keyboard-driven reference for the merge command of the\n"
    "professional edition: its options, a quick guide, printing, and an editor\n"
    "in which to build a command line. It needs a terminal of 80 x 25 or more.\n"
    "\n"
    "Any parameter other than these two (as in `twynepro /H') starts the\n"
    "reference with command entry turned off.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The whole manual: man twynepro\n";

// --help and --version answer on standard output without the screen, so
// they work where there is no terminal. Returns whether one was answered.
bool AnsweredInformationOption(int argc, char* argv[]) {
  if (argc != 2) return false;
  const std::string_view option = argv[1];
  if (option == "--help") {
    std::fputs(Usage, stdout);
    return true;
  }
  if (option == "--version") {
    std::printf("twynepro %s\n", TWYNE_VERSION);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (AnsweredInformationOption(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  ToolkitStartup(RealTerminal());
  ConsoleStartup();
  InitialiseColoursOnFirstRun();
  LoadUserColours();
  std::string commandLine = HostCommandLine(argc, argv);
  RunHelp(Banner, commandLine);
  BoundTerminal().ConsoleWrite("\nPretend TWYNELIST Professional just ran!\n", false);
  ToolkitShutdown();
  return 0;
}
