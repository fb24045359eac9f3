/*
 * Text helpers that cut their input to the width before padding or centring, and upper-case ASCII
 * letters only.
 */
#include <algorithm>

#include "console/console_services.h"
#include "console/toolkit.h"

std::string PadToWidth(std::string_view text, int width, char fill) {
  // A negative width counts as zero, so nothing of the text is kept.
  return PadRightText(text.substr(0, std::max(width, 0)), width, fill);
}

std::string CentreInWidth(std::string_view text, int width, char fill) {
  return CentreText(text.substr(0, std::max(width, 0)), width, fill);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}
