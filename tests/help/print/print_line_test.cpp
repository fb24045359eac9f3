/*
 * Tests PrintLine writing into a std::tmpfile set as the print channel's output, with OnScreen
 * cleared so lines are printed instead of drawn. The tests cover the form feed on a page's last
 * line, continuous printing, trailing blanks, the dropped first character, upper case, the cut at
 * 80 columns and the on-screen case. TearDown closes the file, resets the channel and sets
 * OnScreen back to true.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "console/headless_terminal.h"
#include "console/toolkit.h"
#include "help/print/print_channel.h"

namespace {
class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    ThePrintChannel = PrintChannel{};
    ThePrintChannel.output = std::tmpfile();
    OnScreen = false;
  }
  void TearDown() override {
    std::fclose(ThePrintChannel.output);
    ThePrintChannel = PrintChannel{};
    OnScreen = true;
  }
  // The file is flushed and rewound, then read to EOF, so each call returns everything printed so
  // far.
  std::string Output() {
    std::FILE* f = ThePrintChannel.output;
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  void Print(std::initializer_list<const char*> lines) {
    // Column, row and attributes are fixed, so only the text differs between the lines printed.
    for (const char* line : lines) PrintLine(1, 1, 7, 0, line);
  }
};

// Three lines to a page from a count of 0: the third line carries the form feed before its CR LF
// and the count restarts, so five lines leave a count of 2.
TEST_F(Printing, TheLastLineOfEachPageCarriesAFormFeed) {
  ThePrintChannel.linesPerPage = 3;
  ThePrintChannel.lineCount = 0;
  Print({"line 1", "line 2", "line 3", "line 4", "line 5"});
  EXPECT_EQ(Output(), "line 1\r\nline 2\r\nline 3\f\r\nline 4\r\nline 5\r\n");
  EXPECT_EQ(ThePrintChannel.lineCount, 2);
}

TEST_F(Printing, ContinuousPrintingHasNoFormFeeds) {
  ThePrintChannel.linesPerPage = 0;
  ThePrintChannel.lineCount = -1;
  Print({"a", "b", "c"});
  EXPECT_EQ(Output(), "a\r\nb\r\nc\r\n");
}

// An empty line that ends a page is only the form feed, and dropping the first character of an
// empty line changes nothing.
TEST_F(Printing, AnEmptyLastLineIsAFormFeedAloneWithOrWithoutDropping) {
  ThePrintChannel.linesPerPage = 1;
  ThePrintChannel.lineCount = 0;
  Print({""});
  ThePrintChannel.dropFirstCharacter = true;
  Print({""});
  EXPECT_EQ(Output(), "\f\r\n\f\r\n");
}

TEST_F(Printing, TrailingBlanksGoAndTheFirstCharacterIsDroppedOnRequest) {
  Print({"  x  "});
  ThePrintChannel.dropFirstCharacter = true;
  Print({"  x  ", " upper case "});
  ThePrintChannel.upperCaseLines = true;
  Print({" upper case "});
  EXPECT_EQ(Output(), "  x\r\n x\r\nupper case\r\nUPPER CASE\r\n");
}

// The form feed follows the text directly, so the blanks before it stay. The 85-character line
// would also end its one-line page, but the cut at 80 removes its form feed along with the rest of
// the line.
TEST_F(Printing, BlanksBeforeAFormFeedStayAndLongLinesAreCut) {
  ThePrintChannel.linesPerPage = 1;
  ThePrintChannel.lineCount = 0;
  Print({"end  ", std::string(85, 'w').c_str()});
  EXPECT_EQ(Output(), "end  \f\r\n" + std::string(80, 'w') + "\r\n") << "the form feed is cut with the line";
}

// A count of 5 is already past a page length of 2 and never equals it again, so three plain lines
// go out and the count rises to 8.
TEST_F(Printing, AShrunkPageLengthBelowTheCountGivesNoMoreFormFeeds) {
  ThePrintChannel.linesPerPage = 2;
  ThePrintChannel.lineCount = 5;
  Print({"a", "b", "c"});
  EXPECT_EQ(Output(), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(ThePrintChannel.lineCount, 8);
}

TEST_F(Printing, OnTheScreenTheLineIsDrawnAndNothingPrinted) {
  HeadlessConsole console;
  OnScreen = true;
  ThePrintChannel.linesPerPage = 3;
  ThePrintChannel.lineCount = 2;
  PrintLine(5, 2, 14, 1, "shown  ");
  EXPECT_EQ(ReadScreenRow(5, 11, 2), "shown  ");
  // 0x1E packs background 1 into the high nibble (0x10) and foreground 14 into the low one (0x0E).
  EXPECT_EQ(CellAt(TheScreen(), 5, 2).attr, 0x1E);
  EXPECT_EQ(Output(), "");
  // Drawing on the screen leaves the page count where it was.
  EXPECT_EQ(ThePrintChannel.lineCount, 2);
}
}  // namespace
