#pragma once
// One option of a twynelist command line as the parser sees it, and the
// small pieces every option's reader shares.

#include <optional>
#include <string>
#include <string_view>

#include "list_outcome.h"

struct OptionWord {
  std::string_view typed;  // as typed, for the messages and for file names
  std::string upper;       // a-z made A-Z, for the option letters
};

OptionWord MakeOptionWord(std::string_view typed);

// An option starts with '/' and holds no other '/', so that absolute paths
// stay file names. Two forms may hold one more: a '/' delimiter ("/M/M") and
// a path after '=' given to /R, /W, /L or /T ("/L=/var/tmp/lists.log").
bool LooksLikeListOption(std::string_view parameter);

// The help switches: "/H", "/?" and "?", in any case.
bool IsHelpSwitch(std::string_view parameter);

// Begins like a help switch, whether or not the rest is valid.
bool LooksLikeHelp(std::string_view parameter);

// Refusals with the option as typed, or with no placeholder at all.
ListMessageCode OptionRefusal(int code, std::string_view typed);
ListMessageCode PlainRefusal(int code);

// A run of digits at the front of `text`: its value (capped far above any
// limit) and its length; nullopt when `text` does not start with a digit.
struct LeadingNumber {
  int value = 0;
  size_t length = 0;
};
std::optional<LeadingNumber> ReadLeadingNumber(std::string_view text);

// Code 25 for a number outside 1..limit, with the number as typed.
ListMessageCode RangeRefusal(std::string_view digits);

bool EndsWithSign(std::string_view text);
