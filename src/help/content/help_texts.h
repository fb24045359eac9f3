#pragma once
// The help texts compiled into the program from src/help/content/texts: one
// entry per text file, named after the file, its lines in code page 437 and
// padded with blanks to the page's width.
#include <span>
#include <string_view>

struct HelpText {
  std::string_view name;
  std::span<const std::string_view> lines;
  int foreignCharacters;  // characters without a code-page-437 form, shown as '?'
};

extern const std::span<const HelpText> HelpTexts;

// The lines of the named text; none when there is no such text.
std::span<const std::string_view> HelpTextLines(std::string_view name);
