/*
 * Parses date and time key texts into integers whose numeric order matches calendar and clock
 * order. The small taking helpers consume digits or a separator from the front of a string_view
 * passed by reference, so each step leaves the rest for the next one. ReadDate and ReadTime return
 * nullopt on any leftover text or out-of-range part.
 */
#include "date_time_keys.h"

namespace {

// One to maxDigits digits from the front of text.
std::optional<int> TakeNumber(std::string_view& text, size_t minDigits, size_t maxDigits) {
  size_t digits = 0;
  int value = 0;
  // Stops at the first non-digit or after maxDigits, so "123" with a maximum of 2 takes 12 and
  // leaves "3".
  while (digits < text.size() && digits < maxDigits && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits < minDigits) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

bool TakeDateSeparator(std::string_view& text) {
  if (text.empty() || (text[0] != '-' && text[0] != '/' && text[0] != '.')) return false;
  text.remove_prefix(1);
  return true;
}

bool TakeColon(std::string_view& text) {
  if (!text.starts_with(':')) return false;
  text.remove_prefix(1);
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int FullYear(int year, size_t digits) {
  if (digits != 2) return year;
  return year >= 80 ? 1900 + year : 2000 + year;
}

}  // namespace

std::optional<int64_t> ReadDate(std::string_view text) {
  const auto month = TakeNumber(text, 1, 2);
  if (!month || !TakeDateSeparator(text)) return std::nullopt;
  const auto day = TakeNumber(text, 1, 2);
  if (!day || !TakeDateSeparator(text)) return std::nullopt;
  // This is the length of everything left; together with the empty-rest check it is the number of
  // year digits, so a three-digit year is refused and only a two-digit one is widened by FullYear.
  const size_t yearDigits = text.size();
  const auto shortYear = TakeNumber(text, 2, 4);
  if (!shortYear || !text.empty() || yearDigits == 3) return std::nullopt;
  const int year = FullYear(*shortYear, yearDigits);
  if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*month, year)) return std::nullopt;
  // For example, 3-15-94 gives year 1994 and the value 19940315.
  return int64_t{year} * 10000 + *month * 100 + *day;
}

std::optional<int64_t> ReadTime(std::string_view text) {
  auto hour = TakeNumber(text, 1, 2);
  if (!hour || !TakeColon(text)) return std::nullopt;
  const auto minute = TakeNumber(text, 2, 2);
  if (!minute || *minute > 59) return std::nullopt;
  int second = 0;
  if (TakeColon(text)) {
    const auto seconds = TakeNumber(text, 2, 2);
    if (!seconds || *seconds > 59) return std::nullopt;
    second = *seconds;
  }
  if (text.empty()) {
    if (*hour > 23) return std::nullopt;
  } else {
    // OR-ing with 0x20 lower-cases an ASCII letter, so 'P' and 'p' both match.
    const char half = static_cast<char>(text[0] | 0x20);
    text.remove_prefix(1);
    if (text == "m" || text == "M") text = {};
    // With a half, only hours 1 to 12 are valid; then 12a maps to hour 0, 12p stays 12, and 9p
    // becomes 21.
    if ((half != 'a' && half != 'p') || !text.empty() || *hour < 1 || *hour > 12) return std::nullopt;
    *hour = *hour % 12 + (half == 'p' ? 12 : 0);
  }
  return int64_t{*hour} * 3600 + *minute * 60 + second;
}
