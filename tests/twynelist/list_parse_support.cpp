/*
 * Helpers for parse tests: a settings place that points at no real folder, a parse of plain
 * strings taken as views, and a bracketed rendering of words.
 */
#include "list_parse_support.h"

#include <string_view>

ListPlaces NoConfigFolder() { return {"/nonexistent/twynelist-test-config"}; }

ListParse ParseWords(const std::vector<std::string>& words, const ListPlaces& places) {
  const std::vector<std::string_view> views(words.begin(), words.end());
  return ParseListCommandLine(views, places);
}

std::string Bracketed(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += "[" + word + "]";
  return line;
}
