// twynelist: the professional merge engine. Without parameters it opens Help,
// where a command line can be built and then run.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "help_front_door.h"
#include "list_command_line.h"
#include "list_failures.h"
#include "list_run.h"
#include "merge_request.h"
#include "runtime_error.h"

namespace {

int RunParameters(std::span<const std::string_view> parameters);

// Help opened by a help switch builds no command line: it ends with the farewell.
int RunHelpOnly(std::span<const std::string_view> parameters) {
  std::string line;
  RunHelpFrontDoor(std::string(parameters.front()), line);
  return 0;
}

int RunParameters(std::span<const std::string_view> parameters) {
  const ListParse parse = ParseListCommandLine(parameters);
  switch (parse.outcome) {
    case ListOutcome::merge: return RunListMerge(parse.request);
    case ListOutcome::help: return RunHelpOnly(parameters);
    case ListOutcome::writeConfig: {
      const ListMessageCode written = WriteListConfig(parse);
      WriteListMessage(written.text);
      return written.code;
    }
    case ListOutcome::refused: break;
  }
  WriteListMessage(parse.refusal.text);
  return parse.refusal.code;
}

// The line built and confirmed in Help runs in this process, once the
// user's screen is back; its exit code is the program's.
int RunFromHelp() {
  std::string line;
  if (!RunHelpFrontDoor({}, line)) return 0;
  const std::vector<std::string> words = SplitCommandLine(line);
  const std::vector<std::string_view> parameters(words.begin(), words.end());
  return RunParameters(parameters);
}

}  // namespace

int main(int argc, char** argv) {
  InstallOutOfMemoryHandler();
  InstallListFailureHooks();
  const std::vector<std::string_view> parameters = CommandLineParameters(argc, argv);
  if (parameters.empty()) return RunFromHelp();
  return RunParameters(parameters);
}
