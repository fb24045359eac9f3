/*
 * Holds the too-small notice and breaks text greedily into lines no wider than the given width.
 */
#include "console/too_small_notice.h"

const char* const TooSmallNotice = "Please make this window at least 80 columns wide and 25 rows high.";

std::vector<std::string> WrapToWidth(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width < 1) return lines;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    // Leading spaces are skipped, so spaces never start a line. A cut that lands inside a word
    // moves back to the last space after the line's start, and a word longer than the width is cut
    // at the width. For example, width 10 on "at least 80 columns" gives "at least", then "80
    // columns".
    if (at >= text.size()) break;
    std::size_t end = std::min(text.size(), at + static_cast<std::size_t>(width));
    if (end < text.size() && text[end] != ' ') {
      const std::size_t space = text.rfind(' ', end);
      if (space != std::string::npos && space > at) end = space;
    }
    std::size_t last = end;
    while (last > at && text[last - 1] == ' ') --last;
    lines.push_back(text.substr(at, last - at));
    // The next line starts at the cut, and its leading spaces are skipped on the next pass.
    at = end;
  }
  return lines;
}
