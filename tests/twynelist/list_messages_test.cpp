// The exit-code messages with their placeholders filled.

#include "list_messages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "help/content/help_texts.h"

namespace {

struct FilledCase {
  int code;
  MessageFill fill;
  std::string expected;
};

// Designated initializers set only the named fields of MessageFill; the rest stay at their
// defaults.
TEST(ListMessages, PlaceholdersAreFilledInPlace) {
  const FilledCase cases[] = {
      {2, {.fs = "/home/u/.config/twynelist/TWYNE.CFG"},
       "OK:  configuration file \"/home/u/.config/twynelist/TWYNE.CFG\" written."},
      {5, {.fs = "out.lst", .tf = "output file"}, "access denied for output file \"out.lst\"."},
      {13, {.fs1 = "a", .fs2 = "b"}, "input file \"a\" not found.\ninput file \"b\" not found."},
      {25, {.n = "300"}, "\"300\" out of range; number must be from 1 to 255 (80 for right justify)."},
      {54, {.option = "/kx"}, "\"/kx\" is an invalid TWYNE option."},
      {75, {.fs = "a.lst"}, "seq (out of sequence record) error; see file \"a.lst\" for point of error."},
      // A name that itself looks like a placeholder is not filled again.
      {11, {.fs1 = "\"fs2\"", .fs2 = "x"}, "input file \"\"fs2\"\" not found."},
  };
  for (const FilledCase& c : cases) {
    EXPECT_EQ(ListMessage(c.code, c.fill), c.expected) << "code " << c.code;
  }
}

TEST(ListMessages, UnusedNumbersHaveNoMessage) {
  // Each number listed is outside the set of exit codes and gives an empty text rather than a
  // message.
  for (int code : {7, 8, 19, 20, 44, 45, 49, 50, 51, 58, 60, 85}) {
    EXPECT_FALSE(IsListExitCode(code)) << code;
    EXPECT_EQ(ListMessage(code), "") << code;
  }
  EXPECT_TRUE(IsListExitCode(0));
  EXPECT_TRUE(IsListExitCode(84));
}

}  // namespace

namespace {

// The page lists each code as "NN  message"; the table must say the same,
// apart from the rows the page wraps or annotates.
TEST(ListMessages, TableAgreesWithTheExitCodePage) {
  std::map<int, std::string> rows;
  for (std::string_view line : HelpTextLines("topic26_exit_codes")) {
    // Keeps lines whose second character is a digit and whose third and fourth are blanks: " 7
    // na" becomes code 7 with text "na", stoi skipping the leading blank.
    if (line.size() < 5 || line.substr(2, 2) != "  " || line[1] < '0' || line[1] > '9') continue;
    std::string text(line.substr(4));
    // Trailing blanks of the page row are trimmed before comparing.
    text.erase(text.find_last_not_of(' ') + 1);
    rows[std::stoi(std::string(line.substr(0, 2)))] = text;
  }
  // The page has 85 numbered rows.
  ASSERT_EQ(rows.size(), 85u);
  const std::set<int> wrappedOrAnnotated{13, 56, 57, 71, 72, 79};
  for (const auto& [code, text] : rows) {
    // Rows the page marks "na", and code 0, are not compared.
    if (wrappedOrAnnotated.contains(code) || text == "na" || code == 0) continue;
    EXPECT_EQ(std::string(ListMessageTemplate(code)), text) << code;
  }
  for (int code : wrappedOrAnnotated) {
    // Wrapped or annotated rows are compared on their first 20 characters only.
    EXPECT_TRUE(std::string(ListMessageTemplate(code)).starts_with(rows[code].substr(0, 20))) << code;
  }
}

}  // namespace
