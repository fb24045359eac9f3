/*
 * Turns the merge program's parameters into a MergeRequest. CommandLineParameters drops blank
 * ones. ParseCommandLine takes each remaining one as an option or a file name and stops at the
 * first error code. After the scan, more than two options give 5, and no file name gives 6.
 */
#include "merge_request.h"

#include "key_buffer.h"

namespace {

constexpr int maxParameters = 5;
constexpr int maxFileNames = 3;
constexpr int maxOptions = 2;

bool IsBlank(std::string_view text) {
  for (unsigned char c : text) {
    if (c > ' ') return false;
  }
  return true;
}

// Absolute paths begin with '/' too, so only a '/' word without a second '/'
// is an option.
bool LooksLikeOption(std::string_view parameter) {
  // "/K" is an option while "/tmp/a" is a file name. A lone "/" also counts as an option.
  return parameter.starts_with('/') && parameter.find('/', 1) == std::string_view::npos;
}

void TakeOption(MergeRequest& request, std::string_view parameter) {
  // Options are compared upper-cased, so "/c" acts as "/C". Any other option is kept in badOption
  // with code 8 and not counted.
  const std::string option = UpperCased(parameter);
  if (option == "/C") {
    request.caseSensitive = false;
  } else if (option == "/D") {
    request.ascending = false;
  } else if (option == "/K") {
    request.discardDuplicates = false;
  } else {
    request.badOption = option;
    request.errorCode = 8;
    return;
  }
  ++request.optionCount;
}

void TakeFileName(MergeRequest& request, std::string_view parameter) {
  // The count rises before the check, so a fourth name sets code 7 and is not stored.
  if (++request.fileNameCount > maxFileNames) {
    request.errorCode = 7;
    return;
  }
  request.fileNames[request.fileNameCount - 1] = parameter;
}

}  // namespace

std::vector<std::string_view> CommandLineParameters(int argc, char** argv) {
  std::vector<std::string_view> parameters;
  for (int i = 1; i < argc; ++i) {
    if (!IsBlank(argv[i])) parameters.emplace_back(argv[i]);
  }
  return parameters;
}

MergeRequest ParseCommandLine(std::span<const std::string_view> parameters) {
  MergeRequest request;
  // More than five parameters give code 4 before any of them is examined.
  if (parameters.size() > maxParameters) {
    request.errorCode = 4;
    return request;
  }
  for (std::string_view parameter : parameters) {
    if (LooksLikeOption(parameter)) {
      TakeOption(request, parameter);
    } else {
      TakeFileName(request, parameter);
    }
    if (request.errorCode != 0) return request;
  }
  if (request.optionCount > maxOptions) {
    request.errorCode = 5;
  } else if (request.fileNameCount == 0) {
    request.errorCode = 6;
  }
  return request;
}

std::string UpperCased(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) c = UpperCaseLetter(c);
  return copy;
}
