#pragma once
// Dates and times in key fields, read into numbers that compare by value.

#include <cstdint>
#include <optional>
#include <string_view>

// Month, day and year in digits joined by "-", "/" or "." (3-15-94,
// 03/15/1994). Two-digit years 80-99 are 1980-1999 and 00-79 2000-2079. The
// value is year * 10000 + month * 100 + day; nothing for a date that does
// not exist.
std::optional<int64_t> ReadDate(std::string_view text);

// Hours and minutes, seconds if wanted, 24-hour (21:05) or with "a" or "p"
// (an "m" may follow) after it (9:05p, 12:00a is midnight). The value is
// seconds since midnight.
std::optional<int64_t> ReadTime(std::string_view text);
