// The command-line parser against a plain reading of its rules. The input is
// the argument list, arguments separated by zero bytes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_arguments.h"
#include "merge_request.h"
#include "report_error.h"

namespace {

// Only ASCII a to z change, by subtracting 32. Every other byte stays as it is.
std::string Upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  return upper;
}

// True when every byte is at most a space, and also for an empty text. Such arguments are dropped
// before counting parameters.
bool Blank(const std::string& text) {
  for (unsigned char c : text) {
    if (c > ' ') return false;
  }
  return true;
}

// The rules as a user reads them, step by step.
MergeRequest Expected(const std::vector<std::string>& arguments) {
  MergeRequest r;
  std::vector<std::string> parameters;
  for (const std::string& a : arguments) {
    if (!Blank(a)) parameters.push_back(a);
  }
  // The count is checked before any parameter is read, so six parameters give 4 even if one of
  // them is a bad option.
  if (parameters.size() > 5) {
    r.errorCode = 4;
    return r;
  }
  for (const std::string& p : parameters) {
    // An option starts with '/' and has no further '/': "/c" is an option, while "/a/b" counts as
    // a file name.
    const bool option = !p.empty() && p[0] == '/' && p.find('/', 1) == std::string::npos;
    const std::string upper = Upper(p);
    // Options match in any case. Repeats count each time, so "/C /C /C" reaches optionCount 3 and
    // then error 5.
    if (option && (upper == "/C" || upper == "/D" || upper == "/K")) {
      ++r.optionCount;
      if (upper == "/C") r.caseSensitive = false;
      if (upper == "/D") r.ascending = false;
      if (upper == "/K") r.discardDuplicates = false;
    } else if (option) {
      r.badOption = upper;
      r.errorCode = 8;
      return r;
    } else if (++r.fileNameCount > 3) {
      r.errorCode = 7;
      return r;
    } else {
      r.fileNames[r.fileNameCount - 1] = p;
    }
  }
  // Too many options is checked first: "/C /D /K" with no file name gives 5, not 6.
  if (r.optionCount > 2) {
    r.errorCode = 5;
  } else if (r.fileNameCount == 0) {
    r.errorCode = 6;
  }
  return r;
}

bool Same(const MergeRequest& a, const MergeRequest& b) {
  return a.fileNames == b.fileNames && a.fileNameCount == b.fileNameCount &&
         a.optionCount == b.optionCount && a.ascending == b.ascending &&
         a.caseSensitive == b.caseSensitive && a.discardDuplicates == b.discardDuplicates &&
         a.errorCode == b.errorCode && a.badOption == b.badOption;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments = Arguments(data, size);
  // A program name goes first as argv[0]. The pointers stay valid only while arguments lives.
  std::vector<char*> argv{const_cast<char*>("twyne")};
  for (std::string& a : arguments) argv.push_back(a.data());
  const auto parameters = CommandLineParameters(static_cast<int>(argv.size()), argv.data());
  const MergeRequest request = ParseCommandLine(parameters);
  // Aborting makes the fuzzer keep the input that disagrees.
  if (!Same(request, Expected(arguments))) std::abort();
  // Every error must also produce a report that contains "Aborting - ".
  if (request.errorCode != 0 && ErrorReport(request).find("Aborting - ") == std::string::npos) {
    std::abort();
  }
  return 0;
}
