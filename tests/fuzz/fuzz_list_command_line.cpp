// The twynelist command-line parser on any argument list (arguments separated
// by zero bytes; what follows a byte 1 is the default configuration file that
// "/R" reads): it never crashes, every refusal is a code of the exit-code
// table that the command line can end with and carries a message, and an
// accepted line keeps within the limits the merge relies on.

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_arguments.h"
#include "list_command_line.h"
#include "list_messages.h"

namespace {

// A folder of its own for the configuration file, removed when the run ends;
// its name outlives every static object, as the removal runs after them.
const std::string& ConfigFolder() {
  static const std::string& folder = *new std::string([] {
    std::string name = (std::filesystem::temp_directory_path() / "twynelist-fuzz-XXXXXX").string();
    const char* made = mkdtemp(name.data());
    if (made == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(ConfigFolder()); });
    return std::string(made);
  }());
  return folder;
}

// The codes of the table that concern the command line and configuration files.
const std::set<int> lineCodes{3,  4,  5,  6,  16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                              34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 46, 47, 48, 52, 53, 54, 55, 56, 57,
                              59, 61, 62, 63, 64, 65};

bool WithinLimits(const ListRequest& request) {
  if (request.fileNameCount < 1 || request.fileNameCount > maxListFileNames) return false;
  if (request.keyFields.size() > maxKeyFields) return false;
  for (const KeyField& key : request.keyFields) {
    const auto same = [&](const KeyField& other) { return other.field == key.field; };
    if (key.field < 1 || key.field > 9 || std::count_if(request.keyFields.begin(), request.keyFields.end(), same) != 1) {
      return false;
    }
    if (key.kind == KeyKind::rightJustified && (key.width < 1 || key.width > 80)) return false;
  }
  const Delimiters& delimiters = request.delimiters;
  if (delimiters.characters.empty() || delimiters.characters.size() > maxDelimiters) return false;
  const RecordSize& size = request.recordSize;
  if (size.lines < 1 || size.lines > 255 || (size.lines == 1 && size.stripBlankLines && size.kind == RecordKind::lines)) {
    return false;
  }
  return request.beginOnLine.file1 >= 1 && request.beginOnLine.file1 <= 255 && request.beginOnLine.file2 >= 1 &&
         request.beginOnLine.file2 <= 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* split = static_cast<const uint8_t*>(memchr(data, 1, size));
  const size_t lineSize = split != nullptr ? static_cast<size_t>(split - data) : size;
  if (split != nullptr) {
    std::ofstream(ConfigFolder() + "/TWYNE.CFG", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(split + 1), static_cast<std::streamsize>(size - lineSize - 1));
  } else {
    std::filesystem::remove(ConfigFolder() + "/TWYNE.CFG");
  }
  const std::vector<std::string> arguments = Arguments(data, lineSize);
  std::vector<std::string_view> parameters;
  for (const std::string& a : arguments) {
    if (a.find_first_not_of(" \t") != std::string::npos) parameters.push_back(a);
  }
  const ListParse parse = ParseListCommandLine(parameters, ListPlaces{ConfigFolder()});
  switch (parse.outcome) {
    case ListOutcome::refused:
      if (!lineCodes.contains(parse.refusal.code) || parse.refusal.text.empty()) std::abort();
      if (!IsListExitCode(parse.refusal.code)) std::abort();
      break;
    case ListOutcome::writeConfig:
      if (parse.configLine.size() > 254 || !WithinLimits(parse.request)) std::abort();
      break;
    case ListOutcome::merge:
      if (!WithinLimits(parse.request)) std::abort();
      break;
    case ListOutcome::help:
      if (parameters.size() != 1) std::abort();
      break;
  }
  return 0;
}
