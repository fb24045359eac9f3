#include "help_front_door.h"

#include <algorithm>

#include "console/console_services.h"
#include "console/real_terminal.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/user_colours.h"
#include "help/session/banner.h"
#include "help/session/run_help.h"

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

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.emplace_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}
