// The on/off switches, No Halt on Error and Verbose.

#include <array>

#include "list_options.h"

namespace {

// One switch: its letters and a pointer to the ListRequest flag it sets, so that a single loop
// serves every switch.
struct SwitchEntry {
  std::string_view letters;  // after the '/'
  bool ListRequest::*state;
};

// No two entries start with the same character, so at most one entry matches a word; a bare "/N"
// matches none and gets code 54.
constexpr std::array<SwitchEntry, 9> switches{{
    {"^C", &ListRequest::abortOnCtrlC},
    {"1", &ListRequest::file1Compare},
    {"C", &ListRequest::caseInsensitive},
    {"D", &ListRequest::descending},
    {"I", &ListRequest::workIndicator},
    {"K", &ListRequest::keepDuplicates},
    {"NS", &ListRequest::noSequenceTest},
    {"O", &ListRequest::noOverwritePrompt},
    {"Q", &ListRequest::quiet},
}};

}  // namespace

// "/X", "/X+" turn a switch on and "/X-" off, whatever its default.
ListMessageCode TakeSwitch(ListRequest& request, const OptionWord& word) {
  // The body keeps the option letter, as the entries do: "/ns-" gives "NS-", which matches "NS"
  // with the sign "-" and turns noSequenceTest off.
  const std::string_view body = std::string_view(word.upper).substr(1);
  for (const SwitchEntry& entry : switches) {
    if (!body.starts_with(entry.letters)) continue;
    const std::string_view sign = body.substr(entry.letters.size());
    // Any other tail, such as "/C2", goes on through the loop and ends with code 54.
    if (sign.empty() || sign == "+" || sign == "-") {
      request.*entry.state = sign != "-";
      return {};
    }
  }
  return OptionRefusal(54, word.typed);
}

ListMessageCode TakeErrorOption(ErrorOptions& errors, const OptionWord& word) {
  const std::string_view rest = std::string_view(word.upper).substr(2);
  // "/E-" puts all four flags back to their defaults, while "/E" and "/E+" set noHalt alone and
  // keep earlier letters.
  if (rest == "-") {
    errors = {};
    return {};
  }
  if (rest.empty() || rest == "+") {
    errors.noHalt = true;
    return {};
  }
  const std::string_view letters = "ABO";
  // One of A, B or O may be followed by a single sign. "/EAB" passes this test but fails at the
  // sign check below with code 38, and "/EA-" gets 56.
  if (letters.find(rest[0]) == std::string_view::npos || rest.size() > 2) {
    return OptionRefusal(38, word.typed);
  }
  const std::string_view sign = rest.substr(1);
  if (sign == "-") return OptionRefusal(56, word.typed);
  if (!sign.empty() && sign != "+") return OptionRefusal(38, word.typed);
  errors.noHalt = true;
  if (rest[0] == 'A') errors.stripAll = true;
  if (rest[0] == 'B') errors.stripEmptyAndBlank = true;
  if (rest[0] == 'O') errors.keepOrder = true;
  return {};
}

// /V[1][L|S][+]: the letters add up; "/V-" cancels them all.
ListMessageCode TakeVerboseOption(VerboseOption& verbose, const OptionWord& word) {
  std::string_view rest = std::string_view(word.upper).substr(2);
  if (rest == "-") {
    verbose = {};
    return {};
  }
  const bool first = rest.starts_with('1');
  if (first) rest.remove_prefix(1);
  const char where = !rest.empty() && (rest[0] == 'L' || rest[0] == 'S') ? rest[0] : '\0';
  if (where != '\0') rest.remove_prefix(1);
  // A bare "/V-" was handled above, so a '-' here follows "1" or a letter and gets 57.
  if (rest == "-" && (first || where != '\0')) return OptionRefusal(57, word.typed);
  if (!rest.empty() && rest != "+") return OptionRefusal(39, word.typed);
  verbose.on = true;
  // The flags are ORed into earlier ones, so "/V1" and then "/VL" leave both set.
  verbose.firstCrossFileOnly = verbose.firstCrossFileOnly || first;
  verbose.toLog = verbose.toLog || where == 'L';
  verbose.toScreen = verbose.toScreen || where == 'S';
  return {};
}
