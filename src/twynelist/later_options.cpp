/*
 * Finds the first option, in the table's fixed order, whose effect the parsed request actually
 * asks for. It reports that option by the last typed parameter starting with its letters, or by
 * the bare letters when no parameter matches. Each table entry pairs the letters with a test of
 * the parsed request rather than of the typed text.
 */
#include "later_options.h"

#include <string_view>

namespace {

struct LaterOption {
  std::string_view letters;  // what the parameter starts with, upper-cased
  bool (*asked)(const ListRequest& request);
};

bool IsDefaultSize(const RecordSize& size) {
  // The default record is one line with blank lines kept; any other size counts as asking for /S.
  return size.kind == RecordKind::lines && size.lines == 1 && !size.stripBlankLines;
}

constexpr LaterOption laterOptions[] = {
    {"/S", [](const ListRequest& r) { return !IsDefaultSize(r.recordSize); }},
    {"/F", [](const ListRequest& r) { return !r.keyFields.empty(); }},
    {"/B", [](const ListRequest& r) { return r.beginOnLine.file1 != 1 || r.beginOnLine.file2 != 1; }},
    {"/1", [](const ListRequest& r) { return r.file1Compare; }},
    {"/E", [](const ListRequest& r) {
       const ErrorOptions& e = r.errors;
       return e.noHalt || e.stripAll || e.stripEmptyAndBlank || e.keepOrder;
     }},
    {"/L", [](const ListRequest& r) { return r.log.on; }},
    {"/T", [](const ListRequest& r) { return r.trash.on; }},
    {"/V", [](const ListRequest& r) { return r.verbose.on; }},
};

std::string UpperCase(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return copy;
}

// The last parameter of that option counts: options stack from left to right.
std::string LastParameterOf(const ListRequest& request, std::string_view letters) {
  std::string found;
  for (const std::string& parameter : request.parameters) {
    // Matching ignores case because the parameter is upper-cased first, so "/s:2" matches "/S"; a
    // later match replaces an earlier one.
    if (UpperCase(parameter).starts_with(letters)) found = parameter;
  }
  return found.empty() ? std::string(letters) : found;
}

}  // namespace

std::string FirstLaterOption(const ListRequest& request) {
  for (const LaterOption& option : laterOptions) {
    if (option.asked(request)) return LastParameterOf(request, option.letters);
  }
  return {};
}
