// The twynelist command-line parser on any argument list (arguments separated
// by zero bytes): it never crashes, every refusal is a code of the exit-code
// table that the command line can end with and carries that code's message,
// and an accepted line keeps within the limits the merge relies on.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "list_command_line.h"
#include "list_messages.h"

namespace {

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  return arguments;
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
  const std::vector<std::string> arguments = Arguments(data, size);
  std::vector<std::string_view> parameters;
  for (const std::string& a : arguments) {
    if (a.find_first_not_of(" \t") != std::string::npos) parameters.push_back(a);
  }
  const ListParse parse = ParseListCommandLine(parameters, ListPlaces{"/nonexistent/twynelist-fuzz"});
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
