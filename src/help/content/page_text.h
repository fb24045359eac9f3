#pragma once
// A page of help text: a title and up to 23 lines. The used lines come first;
// every line after them is empty.
#include <span>
#include <string_view>

constexpr int MaxPageLines = 23;

struct PageText {
  std::string_view title;
  std::span<const std::string_view> lines;
};

// Line i (1-based) of the page; empty past its used lines.
inline std::string_view LineOf(const PageText& page, int i) {
  return i >= 1 && i <= static_cast<int>(page.lines.size()) && i <= MaxPageLines ? page.lines[i - 1]
                                                                                 : std::string_view{};
}
