/*
 * Finds a help text by exact name in a linear search; unknown names yield an empty span.
 */
#include "help/content/help_texts.h"

#include <algorithm>

std::span<const std::string_view> HelpTextLines(std::string_view name) {
  const auto text = std::find_if(HelpTexts.begin(), HelpTexts.end(), [&](const HelpText& t) { return t.name == name; });
  return text == HelpTexts.end() ? std::span<const std::string_view>{} : text->lines;
}
