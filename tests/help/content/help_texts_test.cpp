// Every page of help text against its line count and width, and every
// character against code page 437.
#include "help/content/help_texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "help/content/editor_help_screen.h"
#include "help/content/extended_descriptions.h"
#include "help/content/long_texts.h"
#include "help/content/quick_guide_screen.h"
#include "help/session/topic_table.h"

namespace {

struct ExpectedText {
  std::string name;
  int lines;
  int width;  // every line, padded, exactly
};

std::vector<ExpectedText> EveryPage() {
  std::vector<ExpectedText> pages{{"editor_help", 21, 78}, {"quick_guide", 22, 78}};
  for (int topic = FirstTopic; topic <= LastTopic; ++topic) {
    const ExtendedDescription& d = ExtendedDescriptionOf(topic);
    for (int p = 0; p < d.pageCount; ++p) pages.push_back({std::string(d.pages[p].file), d.pages[p].lineCount, 76});
    if (d.form == DescriptionForm::LongText) {
      const LongText& t = LongTextOf(topic);
      pages.push_back({std::string(t.file), t.lineCount, LongTextWidth});
    }
  }
  return pages;
}

TEST(HelpTexts, EveryPageHasItsLineCountAndWidthInCodePage437) {
  std::set<std::string> used;
  for (const ExpectedText& page : EveryPage()) {
    used.insert(page.name);
    const auto lines = HelpTextLines(page.name);
    ASSERT_EQ(static_cast<int>(lines.size()), page.lines) << page.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(static_cast<int>(lines[i].size()), page.width) << page.name << " line " << i + 1 << ": " << lines[i];
    }
  }
  for (const HelpText& text : HelpTexts) {
    EXPECT_EQ(text.foreignCharacters, 0) << text.name << " holds characters without a code-page-437 form";
    EXPECT_TRUE(used.contains(std::string(text.name))) << text.name << " is shown by no page";
  }
}

// The texts are the manual of the Linux engine: paths are written the way
// its command line takes them, and the overview promises what a merge does.
// Each phrase below would tell the user something the engine does not do.
TEST(HelpTexts, SpeakOfTheEngineAsItRunsOnLinux) {
  const std::regex drivePath(R"([A-Za-z]:\\)");
  for (const HelpText& text : HelpTexts)
    for (std::string_view line : text.lines)
      EXPECT_FALSE(std::regex_search(line.begin(), line.end(), drivePath)) << text.name << ": " << line;

  struct Claim {
    const char* text;
    const char* phrase;  // blanks between words as one
    const char* why;
  };
  const Claim wrong[] = {
      {"topic01_overview", "may hold up to 255 characters", "lines of any length are merged"},
      {"topic01_overview", "a line feed after it is optional", "a lone line feed ends a line too"},
      {"topic01_overview", "File names and options may come in any order, in upper or lower case",
       "file names keep their case"},
  };
  for (const Claim& claim : wrong) {
    std::string words;
    for (std::string_view line : HelpTextLines(claim.text)) words += std::string(line) + ' ';
    words = std::regex_replace(words, std::regex(" +"), " ");
    EXPECT_EQ(words.find(claim.phrase), std::string::npos) << claim.text << ": " << claim.why;
  }
}

TEST(HelpTexts, EditorHelpLinesBeginWithABlank) {
  for (std::string_view line : EditorHelpPage().lines) EXPECT_EQ(line.front(), ' ') << line;
}

// A blank, the syntax in 24 columns, the meaning in 53.
TEST(HelpTexts, QuickGuideLinesHoldSyntaxAndMeaningInTheirFields) {
  const auto lines = QuickGuidePage().lines;
  EXPECT_EQ(std::string(lines[0]).substr(0, 12), " First occur");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].front(), ' ') << lines[i];
    if (i != 18) {
      EXPECT_NE(lines[i][1], ' ') << lines[i];
    }
    EXPECT_EQ(lines[i][24], ' ') << lines[i];
    EXPECT_NE(lines[i][25], ' ') << lines[i];
  }
  // The second line of the size option's syntax starts with two more blanks.
  EXPECT_EQ(std::string(lines[18]).substr(0, 26), "   (default S1)          +");
}

// Lines 5 to 92: one row per code from 0 to 84, the code right-aligned in two
// columns and two blanks before the message; a second line starts with four
// blanks.
TEST(HelpTexts, ExitCodeRowsCountFromZeroToEightyFour) {
  const auto lines = HelpTextLines(LongTextOf(26).file);
  EXPECT_EQ(lines[3], std::string(76, ' '));
  int next = 0;
  std::vector<int> twoLines;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const std::string line(lines[i]);
    if (line.starts_with("    ")) {
      twoLines.push_back(next - 1);
      continue;
    }
    EXPECT_EQ(std::stoi(line.substr(0, 2)), next) << line;
    EXPECT_EQ(line.substr(2, 2), "  ") << line;
    EXPECT_NE(line[4], ' ') << line;
    ++next;
  }
  EXPECT_EQ(next, 85);
  EXPECT_EQ(twoLines, (std::vector<int>{13, 56, 57}));
  EXPECT_EQ(std::string(lines[4]).substr(0, 69), " 0  no error message (normal program termination after merge or help)");
  EXPECT_EQ(std::string(lines[91]).substr(0, 14), "84  ^C abort  ");
}

}  // namespace
