// twynelist: the professional merge engine. Without parameters it opens Help,
// where a command line can be built and then run.

#include <span>
#include <unistd.h>
#include <string>
#include <string_view>
#include <vector>

#include "built_line_text.h"
#include "console/glyph_set.h"
#include "help_front_door.h"
#include "list_command_line.h"
#include "list_failures.h"
#include "list_messages.h"
#include "list_run.h"
#include "merge_request.h"
#include "runtime_error.h"
#include "usage_screen.h"
#include "write_all.h"

namespace {

constexpr std::string_view usage =
    "Usage: twynelist FileName1 [FileName2] [FileName3] [/option ...]\n"
    "       twynelist            Help, where a command line can be built and run\n"
    "       twynelist /H         Help only (also /? or ?)\n"
    "Merges two sorted lists into FileName3, or in place into the last file named;\n"
    "one name takes the repeats out of one list.  See twynelist(1).\n";

const std::string version = std::string("twynelist ") + TWYNE_VERSION + " (TWYNELIST Professional v3.00)\n";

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
  const std::vector<std::string> words = SplitCommandLine(BuiltLineInLocale(line, LocaleIsUtf8()));
  const std::vector<std::string_view> parameters(words.begin(), words.end());
  return RunParameters(parameters);
}

}  // namespace

int main(int argc, char** argv) {
  InstallOutOfMemoryHandler();
  InstallListFailureHooks();
  const std::vector<std::string_view> parameters = CommandLineParameters(argc, argv);
  if (parameters.empty()) return RunFromHelp();
  const LongOption longOption = FindLongOption(parameters);
  if (longOption != LongOption::None) {
    const std::string_view text = longOption == LongOption::Help ? usage : version;
    // Asked-for output that cannot be written is not a success.
    const int error = WriteAllBytes(STDOUT_FILENO, text.data(), text.size());
    if (error == -1) return 0;
    const int code = ListCodeForError(error, true);
    WriteListMessage(ListMessage(code));
    return code;
  }
  return RunParameters(parameters);
}
