/*
 * Pads, centres and trims byte strings for fixed-width fields; widths are clamped to 0..255, and
 * text longer than its field is returned whole rather than cut.
 */
#include <algorithm>

#include "console/console_services.h"

namespace {
// Strings are counted byte strings of at most this many characters.
constexpr int MaxStringLength = 255;

int FieldWidth(int width) { return std::clamp(width, 0, MaxStringLength); }
}  // namespace

std::string CentreText(std::string_view text, int width, char fill) {
  width = FieldWidth(width);
  const int length = static_cast<int>(text.size());
  if (length > width) return std::string(text);
  std::string field(width, fill);
  // Spare width that is odd puts the extra fill on the right: text of 3 in a field of 8 starts at
  // offset 2, leaving 3 fill bytes after it.
  field.replace((width - length) / 2, length, text);
  return field;
}

std::string PadRightText(std::string_view text, int width, char fill) {
  width = FieldWidth(width);
  std::string padded(text);
  if (static_cast<int>(padded.size()) < width) padded.append(width - padded.size(), fill);
  return padded;
}

std::string PadLeftText(std::string_view text, int width, char fill) {
  width = FieldWidth(width);
  const int length = static_cast<int>(text.size());
  if (length >= width) return std::string(text);
  return std::string(width - length, fill) + std::string(text);
}

std::string TrimLeading(std::string_view text, std::string_view set) {
  const auto first = text.find_first_not_of(set);
  // Text made only of characters from the set trims to an empty string.
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimTrailing(std::string_view text, std::string_view set) {
  const auto last = text.find_last_not_of(set);
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string NumberText(std::int32_t value) { return std::to_string(value); }
