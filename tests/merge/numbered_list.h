#pragma once
// Lists of numbers, one to a CR LF line: from, from + step, ... below to.

#include <string>

inline std::string NumberedList(int from, int to, int step) {
  std::string list;
  for (int i = from; i < to; i += step) list += std::to_string(i) + "\r\n";
  return list;
}
