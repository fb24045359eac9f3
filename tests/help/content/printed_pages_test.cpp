// The printed form of the help content: the same drawing routines with
// OnScreen false, read back from what PrintLine wrote.
#include <gtest/gtest.h>

#include "../session/session_fixture.h"
#include "console/toolkit.h"
#include "help/content/editor_help_screen.h"
#include "help/content/help_texts.h"
#include "help/content/long_texts.h"
#include "help/content/quick_guide_screen.h"
#include "help/content/scroll_long_text.h"
#include "help/content/show_extended_description.h"
#include "help/content/show_page.h"
#include "help/print/print_channel.h"
#include "help/session/help_session.h"

namespace {

using PrintedPages = SessionTest;

// A line as printed: trailing blanks go, and with them the line's end.
std::string PrintedLine(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  // Trailing blanks are removed before the CR LF ending, matching what PrintLine sends.
  return std::string(line) + "\r\n";
}

// from and to are 1-based and inclusive, to 0 means the last line, and drop removes that many
// leading characters from every line.
std::string PrintedLines(std::string_view file, int from = 1, int to = 0, int drop = 0) {
  const auto lines = HelpTextLines(file);
  if (to == 0) to = static_cast<int>(lines.size());
  std::string printed;
  for (int n = from; n <= to; ++n) printed += PrintedLine(lines[n - 1].substr(drop));
  return printed;
}

// Each page gets its own title, with an empty line between the first page's lines and the second
// title.
TEST_F(PrintedPages, RecordSizePrintsBothPagesWithTheirTitles) {
  const std::string printed = Printed([&] { ShowExtendedDescription(18, true, true, commandLine); });
  EXPECT_EQ(printed, "Record Size Extended Description\r\n" + PrintedLines("topic18_record_size") + "\r\n" +
                         "Record Size and Errors Extended Description\r\n" +
                         PrintedLines("topic18_record_size_and_errors"));
  EXPECT_EQ(ThePrintChannel.lastPrintedTopic, 18);
}

// The printed output starts with an empty line before the 50-character title, then the whole text.
TEST_F(PrintedPages, ExitCodesPrintAnEmptyLineTheTitleAndAllNinetyTwoLines) {
  const std::string printed = Printed([&] { ShowExtendedDescription(26, true, true, commandLine); });
  const std::string title = "Exit Codes and Error Messages Extended Description";
  EXPECT_EQ(title.size(), 50u);
  EXPECT_EQ(printed, "\r\n" + title + "\r\n" + PrintedLines("topic26_exit_codes"));
}

// Topic 2 has nothing to print; topic 24 prints the editor help with its title, which begins with
// a blank.
TEST_F(PrintedPages, SinglePagesPrintTheirTitleAndLinesAndTopicsWithoutOneNothing) {
  EXPECT_EQ(Printed([&] { ShowExtendedDescription(3, true, true, commandLine); }),
            "File 1 Compare Extended Description\r\n" + PrintedLines("topic03_file1_compare"));
  EXPECT_EQ(Printed([&] { ShowExtendedDescription(2, true, true, commandLine); }), "");
  EXPECT_EQ(Printed([&] { ShowExtendedDescription(24, true, true, commandLine); }),
            " Entering Commands from Help\r\n" + PrintedLines("editor_help"));
}

// F6 sets dropFirstCharacter around these pages, whose lines begin with a
// blank column; the title is in capitals.
TEST_F(PrintedPages, TheQuickGuidePrintsWithoutItsFirstColumn) {
  // The lines lose their first column and the title is in capitals; the trailing empty line leaves
  // endsWithBlank set, and dropFirstCharacter is off again afterwards.
  const std::string printed = Printed([&] { PrintShownPage(QuickGuidePage(), 28); });
  EXPECT_EQ(printed, "QUICK REFERENCE GUIDE\r\n" + PrintedLines("quick_guide", 1, 22, 1) + "\r\n");
  EXPECT_TRUE(ThePrintChannel.endsWithBlank);
  EXPECT_FALSE(ThePrintChannel.dropFirstCharacter);
  EXPECT_EQ(ThePrintChannel.lastPrintedTopic, 28);
}

// A different topic was printed last and its output did not end with a blank line, so one is
// printed before the title.
TEST_F(PrintedPages, AnEmptyLineSeparatesAPageFromAnotherTopicPrintedBefore) {
  ThePrintChannel.lastPrintedTopic = 3;
  ThePrintChannel.endsWithBlank = false;
  const std::string printed = Printed([&] {
    ThePrintChannel.lineCount = 5;
    ShowExtendedDescription(4, true, true, commandLine);
  });
  EXPECT_EQ(printed, "\r\nBegin on Line Extended Description\r\n" + PrintedLines("topic04_begin_on_line"));
}

TEST_F(PrintedPages, F6InALongTextPrintsItsTitleOnlyWhenItIsDue) {
  ThePrintChannel.lastPrintedTopic = 3;
  ThePrintChannel.endsWithBlank = false;
  const std::string title = "Exit Codes and Error Messages Extended Description\r\n";
  const std::string printed = Printed([&] {
    ThePrintChannel.lineCount = 5;
    PrintVisibleLines(26, 24);
    PrintVisibleLines(26, 24);
    PrintVisibleLines(26, 70);
  });
  EXPECT_EQ(printed, "\r\n" + title + PrintedLines("topic26_exit_codes", 24, 46) +
                         PrintedLines("topic26_exit_codes", 24, 46) + PrintedLines("topic26_exit_codes", 70, 92) +
                         "\r\n");
  EXPECT_TRUE(ThePrintChannel.endsWithBlank);
  // The first window always starts with the title.
  EXPECT_EQ(Printed([&] { PrintVisibleLines(26, 1); }), title + PrintedLines("topic26_exit_codes", 1, 23));
  EXPECT_FALSE(ThePrintChannel.endsWithBlank);
}

// Printing every description and the quick guide leaves the screen untouched and both F1/F2 flags
// cleared.
TEST_F(PrintedPages, PrintingDrawsNothing) {
  const Screen before = TheScreen();
  Printed([&] {
    for (int topic = 1; topic <= 27; ++topic) ShowExtendedDescription(topic, true, true, commandLine);
    ShowQuickGuide(1, true, true, commandLine);
  });
  EXPECT_EQ(TheScreen().cells, before.cells);
  EXPECT_FALSE(EditorHelpOpen);
  EXPECT_FALSE(QuickGuideOpen);
}

}  // namespace
