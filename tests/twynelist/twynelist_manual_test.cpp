// The manual page names every exit code of the table and every option of
// the quick guide.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "list_message_table.h"
#include "list_process.h"

namespace {

const std::string Page = MANUAL_PAGES "/twynelist.1";

// Returns the text from ".SH NAME" up to the next ".SH " heading, or empty when the heading is
// missing; for the last section find gives npos, and npos minus start makes substr run to the end
// of the page.
std::string Section(const std::string& name) {
  const std::string text = ReadFile(Page);
  const size_t start = text.find(".SH " + name + "\n");
  if (start == std::string::npos) return {};
  const size_t end = text.find("\n.SH ", start + 1);
  return text.substr(start, end - start);
}

// Every number that stands alone in the section, and those of "a to b".
std::set<int> NumbersIn(const std::string& text) {
  std::set<int> numbers;
  // A number counts only after a line start, space, quote or newline and before a space, quote,
  // comma, newline or the end, so the 18 of "/18" is skipped; "3 to 5" adds 3, 4 and 5.
  static const std::regex number("(^|[ \"\n])([0-9]+)([ \"]+to[ \"]+([0-9]+))?(?=[ \",\n]|$)");
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
    const int first = std::stoi((*it)[2]);
    const int last = (*it)[4].matched ? std::stoi((*it)[4]) : first;
    for (int n = first; n <= last; ++n) numbers.insert(n);
  }
  return numbers;
}

TEST(TwynelistManual, NamesEveryExitCodeOfTheTable) {
  const std::set<int> named = NumbersIn(Section("EXIT STATUS"));
  EXPECT_TRUE(named.count(0));
  for (const ListMessageEntry& entry : ListMessageEntries()) {
    EXPECT_TRUE(named.count(entry.code)) << entry.code;
  }
}

TEST(TwynelistManual, NamesEveryOption) {
  const std::string options = Section("OPTIONS");
  for (const char* option : {"/^C", "/1", "/B", "/C", "/D", "/E", "/F", "/H", "/I", "/K", "/L", "/M",
                             "/NS", "/O", "/Q", "/R", "/S", "/T", "/V", "/W"}) {
    // Each option must stand as a word, with a space before it and a space or newline after, so
    // "/C" is not found inside "/CX".
    const std::string word = " " + std::string(option);
    EXPECT_TRUE(options.find(word + " ") != std::string::npos ||
                options.find(word + "\n") != std::string::npos)
        << option;
  }
}

}  // namespace
