/*
 * Classifies command-line words and builds refusals. A word starting with '/' is an option unless
 * a later slash marks it as a path; the slash delimiter "/M/M" and the forms /R=, /W=, /L= and /T=
 * remain options. An OptionWord keeps the typed form for messages beside its upper-case form,
 * which every test uses.
 */
#include "list_option_word.h"

#include "list_messages.h"
#include "merge_request.h"

OptionWord MakeOptionWord(std::string_view typed) { return {typed, UpperCased(typed)}; }

namespace {

bool HasSecondSlash(std::string_view text) {
  return text.find('/', 1) != std::string_view::npos;
}

// "/M/M" followed only by a digit or "S": the slash as a field delimiter.
bool IsSlashDelimiter(const std::string& upper) {
  if (!upper.starts_with("/M/M")) return false;
  return upper.find_first_not_of("123456789S", 4) == std::string::npos;
}

bool IsPathOption(const std::string& upper) {
  return upper.size() >= 3 && upper[2] == '=' && std::string_view("RWLT").find(upper[1]) != std::string_view::npos;
}

}  // namespace

bool LooksLikeListOption(std::string_view parameter) {
  if (!parameter.starts_with('/')) return false;
  // "/dir/file" is therefore a file name, while "/R=a/b" is an option.
  if (!HasSecondSlash(parameter)) return true;
  const std::string upper = UpperCased(parameter);
  return IsSlashDelimiter(upper) || IsPathOption(upper);
}

bool IsHelpSwitch(std::string_view parameter) {
  const std::string upper = UpperCased(parameter);
  return upper == "/H" || upper == "/?" || upper == "?";
}

bool LooksLikeHelp(std::string_view parameter) {
  const std::string upper = UpperCased(parameter);
  // Wider than IsHelpSwitch: "/HELP" matches here, and a configuration file refuses it.
  return upper == "?" || upper.starts_with("/H") || upper.starts_with("/?");
}

ListMessageCode OptionRefusal(int code, std::string_view typed) {
  return {code, ListMessage(code, {.option = std::string(typed)})};
}

ListMessageCode PlainRefusal(int code) { return {code, ListMessage(code)}; }

std::optional<LeadingNumber> ReadLeadingNumber(std::string_view text) {
  LeadingNumber number;
  while (number.length < text.size() && text[number.length] >= '0' && text[number.length] <= '9') {
    // Growth stops once the value reaches 100000, while the length counts every digit. "1234567"
    // gives value 123456 and length 7.
    if (number.value < 100000) number.value = number.value * 10 + (text[number.length] - '0');
    ++number.length;
  }
  if (number.length == 0) return std::nullopt;
  return number;
}

ListMessageCode RangeRefusal(std::string_view digits) {
  return {25, ListMessage(25, {.n = std::string(digits)})};
}

bool EndsWithSign(std::string_view text) {
  return text.ends_with('+') || text.ends_with('-');
}
