// The print set-up dialogs and F6 at the topic menu, printing to files in a
// temporary directory.
#include <gtest/gtest.h>

#include "console/console_services.h"
#include "help/print/print_channel.h"
#include "help/session/brief_descriptions.h"
#include "help/session/run_help.h"
#include "print_fixture.h"

namespace {

using PrintSetUp = PrintTest;
using KeyList = std::vector<KeyCode>;

// A line holding only a form feed, written when a new page is asked for or when Help ends a part
// page.
const std::string FormFeedLine = "\f\r\n";

// A run of width \xCD bytes, the edge of a dialog box between its corners.
std::string Rule(int width) { return std::string(width, '\xCD'); }
// A text row of a box 55 wide with its text from column 16.
std::string Inside(const std::string& text) { return "\xBA  " + PadRightText(text, 51, ' ') + "\xBA"; }

// Trailing blanks are dropped, as PrintLine does, and the line ends in CR LF.
std::string Line(std::string_view text) { return TrimTrailing(text, " ") + "\r\n"; }

// What F6 prints for Overview: the label, the five lines of free text and
// the empty line that ends the job.
std::string OverviewBox() {
  // Topic 1 is Overview. Its label, syntax, default meaning, three result lines and closing empty
  // line make the seven lines that other tests count.
  const BriefDescription& d = BriefDescriptionOf(1);
  std::string box = "OVERVIEW\r\n" + Line(d.syntax) + Line(d.defaultMeaning);
  for (std::string_view line : d.resultLines) box += Line(line);
  return box + "\r\n";
}

TEST_F(PrintSetUp, TheFirstJobToAFileAsksWhereThenThePageLengthThenTheFile) {
  // Key reads: 0 is the menu, 1 the P/F question, 2 the page-length dialog, 3 and 4 the digits, 5
  // the file dialog, and 6 the menu again.
  Loop(KeyList{Key::F6} + ToFile("60"));
  EXPECT_EQ(RowAtKey(1, 13).substr(14, 52), " Send output to the Printer or a File? (P/F/ESCAPE) ");
  const std::string aborts = "ESCAPE aborts";
  const std::string saves = "RETURN saves";
  // The top edge is 55 wide from column 12: corner, 11 rules, "ESCAPE aborts", 6 rules, "RETURN
  // saves", 11 rules, corner (1+11+13+6+12+11+1). The file dialog's edge at read 5 has 7 middle
  // rules, so it is 56 wide.
  EXPECT_EQ(RowAtKey(2, 7).substr(12, 55), "\xC9" + Rule(11) + aborts + Rule(6) + saves + Rule(11) + "\xBB");
  EXPECT_EQ(RowAtKey(2, 9).substr(15, 49), "Please enter the number of lines to print on each");
  EXPECT_EQ(RowAtKey(2, 13).substr(15, 50), "Enter 0 for no form feed (continuous print).  \xFA\xFA\xFA ");
  EXPECT_EQ(RowAtKey(2, 16).substr(15, 50), "is added to end a partial page when exiting Help. ");
  EXPECT_EQ(RowAtKey(2, 18).find("top of form"), std::string::npos) << "a printer's note only";
  EXPECT_EQ(RowAtKey(5, 9).substr(12, 56), "\xC9" + Rule(11) + aborts + Rule(7) + saves + Rule(11) + "\xBB");
  EXPECT_EQ(RowAtKey(5, 13).substr(15, 50), "only to write TPHELP.TXT in the current directory.");
  // No question before printing: the job printed at once.
  EXPECT_EQ(RowAtKey(6, 13), RowAtKey(0, 13));
  EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")), OverviewBox());
  EXPECT_EQ(ThePrintChannel.outputName, PathOf("TPHELP.TXT"));
  EXPECT_EQ(ThePrintChannel.linesPerPage, 60);
  // Seven lines went to the file, so the count stands at 7 of the 60-line page.
  EXPECT_EQ(ThePrintChannel.lineCount, 7);
}

TEST_F(PrintSetUp, LaterJobsAskOnlyWhetherToPrint) {
  // The first F6 sets up and prints. At read 6 the second job asks whether to print and the blank
  // prints; the third job is answered with ESCAPE.
  Loop(KeyList{Key::F6} + ToFile("0") + KeyList{Key::F6, ' ', Key::F6, Key::Escape});
  EXPECT_EQ(RowAtKey(6, 13).substr(18, 44), "\xBA Press any key to print.  (ESCAPE aborts) \xBA");
  EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")), OverviewBox() + OverviewBox()) << "ESCAPE printed nothing";
}

TEST_F(PrintSetUp, APartlyPrintedPageAsksForAFormFeed) {
  // At read 7 the second job asks about a form feed: 'y' writes the form-feed line before the box.
  // 'n' at read 9 continues on the same page, and the last F6 is answered with ESCAPE.
  Loop(KeyList{Key::F6} + ToFile("60") + KeyList{Key::F6, 'y', Key::F6, 'n', Key::F6, Key::Escape});
  EXPECT_EQ(RowAtKey(7, 9).substr(12, 55), "\xC9" + Rule(20) + "ESCAPE aborts" + Rule(20) + "\xBB");
  EXPECT_EQ(RowAtKey(7, 11).substr(12, 55), Inside("Output a form feed to start a new page on line 1?"));
  EXPECT_EQ(RowAtKey(7, 13).substr(12, 55), Inside("Any key other than \"Y\" or \"y\" continues with the"));
  EXPECT_EQ(RowAtKey(7, 14).substr(12, 55), Inside("current line count; the last line printed was 7."));
  EXPECT_EQ(RowAtKey(9, 14).substr(12, 55), Inside("current line count; the last line printed was 7."));
  EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")), OverviewBox() + FormFeedLine + OverviewBox() + OverviewBox());
  // The form feed restarted the count, so the second box brought it to 7 and the third to 14.
  EXPECT_EQ(ThePrintChannel.lineCount, 14);
}

TEST_F(PrintSetUp, AnEmptyPageLengthIsRefusedAndTheNextJobStartsAgain) {
  // The message ends early at the next key, which the menu then drops.
  Loop({Key::F6, 'F', Key::Return, 'x', Key::F6, Key::Escape});
  // frameAtLastPause holds the screen during the message's pause; columns 32-48 of row 13 are the
  // message box.
  EXPECT_EQ(Picture(terminal.frameAtLastPause, 32, 48, 13), "\xBA Invalid entry \xBA");
  EXPECT_EQ(RowAtKey(4, 13).substr(14, 52), " Send output to the Printer or a File? (P/F/ESCAPE) ");
  EXPECT_FALSE(std::filesystem::exists(PathOf("TPHELP.TXT")));
  // A refused page length leaves no destination, so the next F6 starts the whole set-up again.
  EXPECT_EQ(ThePrintChannel.destination, PrintDestination::None);
}

TEST_F(PrintSetUp, LettersAreRefusedInThePageLength) {
  Loop({Key::F6, 'F', 'x', '1', '2', '3', '4', Key::Return, Key::Return});
  // 'x' rings the bell, and so does '4', a fourth digit in the three-digit field, which leaves
  // 123.
  EXPECT_EQ(terminal.bells, 2);
  EXPECT_EQ(ThePrintChannel.linesPerPage, 123);
}

struct ExistingFileCase {
  KeyCode answer;
  std::string contents;  // afterwards; "box" stands for the printed box
  bool setUp;
};

TEST_F(PrintSetUp, AnExistingFileIsOverwrittenAppendedToOrLeftAlone) {
  const ExistingFileCase cases[] = {
      {'O', "box", true}, {'a', "old\r\nbox", true}, {'N', "old\r\n", false}, {Key::Escape, "old\r\n", false}};
  for (const ExistingFileCase& c : cases) {
    ThePrintChannel = PrintChannel{};
    terminal.framesAtKeyReads.clear();
    WriteFile(PathOf("TPHELP.TXT"), "old\r\n");
    Loop(KeyList{Key::F6} + ToFile("0") + KeyList{c.answer});
    std::string expected = c.contents;
    // A trailing "box" in the expected contents is replaced by the printed Overview box.
    if (expected.ends_with("box")) expected.replace(expected.size() - 3, 3, OverviewBox());
    EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")), expected) << c.answer;
    EXPECT_EQ(ThePrintChannel.destination != PrintDestination::None, c.setUp) << c.answer;
    // Read 5 is the file question: its bottom edge on row 17, and on row 18 the path centred in 78
    // columns.
    EXPECT_EQ(RowAtKey(5, 17).substr(12, 56),
              "\xC8\xCD" "File exists.  Overwrite, Append, or Neither? (O/A/N)\xCD\xBC");
    EXPECT_EQ(RowAtKey(5, 18).substr(1, 78), CentreInWidth(PathOf("TPHELP.TXT"), 78, ' '));
  }
}

// A path longer than the line keeps its end, the file's own name, in view.
TEST_F(PrintSetUp, ALongPathShowsItsEndBehindAMark) {
  const std::string deep = "a-folder-whose-name-is-long-enough/to-push-the-file-name/off-the-line";
  std::filesystem::create_directories(dir / deep);
  const std::string path = PathOf(deep + "/TPHELP.TXT");
  ASSERT_GT(path.size(), 78u);
  WriteFile(path, "old\r\n");
  // The working directory moves into the deep folder so that TPHELP.TXT resolves there; it moves
  // back to dir before the checks.
  std::filesystem::current_path(dir / deep);
  Loop(KeyList{Key::F6} + ToFile("0") + KeyList{'N'});
  std::filesystem::current_path(dir);
  // A path longer than 78 characters is shown as "..." and its last 75 characters, 3 + 75 = 78.
  EXPECT_EQ(RowAtKey(5, 18).substr(1, 78), "..." + path.substr(path.size() - 75));
  EXPECT_TRUE(RowAtKey(5, 18).substr(1, 78).ends_with("/TPHELP.TXT"));
}

TEST_F(PrintSetUp, AFileThatCannotBeCreatedIsAskedForAgain) {
  Loop({Key::F6, 'F', '0', Key::Return, 'n', 'o', '/', 'x', Key::Return, Key::Backspace, Key::Backspace,
        Key::Backspace, Key::Backspace, 'y', Key::Return});
  // Read 9 is the first Backspace, taken while the error for "no/x" is shown. The four Backspaces
  // remove "no/x", and 'y' with RETURN opens the file y in dir.
  EXPECT_EQ(RowAtKey(9, 14).substr(15, 50), CentreInWidth("Error opening file, please reenter", 50, ' '));
  // The full path was offered for correction: "no/x" became "y".
  EXPECT_EQ(ReadFile(PathOf("y")), OverviewBox());
}

// With three lines to a page, the seven lines of the box fill two pages
// and one line of a third; leaving Help ends that page.
TEST_F(PrintSetUp, PagesEndWithAFormFeedAndHelpEndsAPartPage) {
  // RunHelpSession runs the whole session, not Loop, so no ESCAPE is added: this ESCAPE leaves
  // Help, and the end of the session adds the closing form feed.
  TypeAhead();
  Keys(KeyList{Key::F6} + ToFile("3") + KeyList{Key::Escape});
  RunHelpSession("banner", commandLine);
  const BriefDescription& d = BriefDescriptionOf(1);
  // With three lines to a page, the third and sixth lines carry a form feed. The seventh line, the
  // empty one, opens a third page, which the closing form-feed line ends.
  EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")),
            "OVERVIEW\r\n" + Line(d.syntax) + TrimTrailing(d.defaultMeaning, " ") + "\f\r\n" +
                Line(d.resultLines[0]) + Line(d.resultLines[1]) + TrimTrailing(d.resultLines[2], " ") +
                "\f\r\n\r\n" + FormFeedLine);
  // The output name is cleared once the session ends.
  EXPECT_EQ(ThePrintChannel.outputName, "");
}

struct FinalFormFeedCase {
  std::string pageLength;
  std::string ending;  // of the file
};

TEST_F(PrintSetUp, HelpEndsAPartlyPrintedFilePageWithoutAsking) {
  // Seven lines: continuous, a part page, a full page.
  const std::string last = Line(BriefDescriptionOf(1).resultLines[2]);
  const FinalFormFeedCase cases[] = {
      {"0", last + "\r\n"}, {"60", last + "\r\n" + FormFeedLine}, {"7", last + FormFeedLine}};
  for (const FinalFormFeedCase& c : cases) {
    ThePrintChannel = PrintChannel{};
    std::filesystem::remove(PathOf("TPHELP.TXT"));
    TypeAhead();
    Keys(KeyList{Key::F6} + ToFile(c.pageLength) + KeyList{Key::Escape});
    RunHelpSession("banner", commandLine);
    EXPECT_TRUE(ReadFile(PathOf("TPHELP.TXT")).ends_with(c.ending)) << c.pageLength;
  }
}

struct BoxCase {
  int topic;
  std::vector<KeyCode> select;
  std::string printed;
};

// The exact bytes of a printed box: the label in capitals, then the syntax
// with the default setting in column 58 and its meaning below it.
TEST_F(PrintSetUp, ABoxPrintsItsLabelAndItsDescription) {
  // 'c' selects topic 5 and 'h' topic 9 at the menu. For topic 5 the syntax runs 39 characters,
  // and 18 blanks bring DEFAULT to column 58, with the meaning under it after 57 blanks. For topic
  // 9 the empty default gives an empty line, and empty result lines are left out while the others
  // are indented nine blanks.
  const BoxCase cases[] = {
      {5, {'c'},
       "CASE INSENSITIVE\r\n"
       "Syntax:  \"/C[+]\" selects, \"/C-\" cancels" + std::string(18, ' ') + "DEFAULT = /C-\r\n" +
       std::string(57, ' ') + "Case Sensitive\r\n"
       "Result:  Upper and lower case compare alike (\"h\" matches \"H\").\r\n"
       "\r\n"},
      {9, {'h'},
       "HELP\r\n"
       "Syntax:  \"/H\" or \"/?\" or \"?\"\r\n"
       "\r\n"
       "Result:  " + std::string(BriefDescriptionOf(9).resultLines[0]) + "\r\n" +
       (BriefDescriptionOf(9).resultLines[1].empty() ? "" : "         " + Line(BriefDescriptionOf(9).resultLines[1])) +
       (BriefDescriptionOf(9).resultLines[2].empty() ? "" : "         " + Line(BriefDescriptionOf(9).resultLines[2])) +
       "\r\n"},
  };
  for (const BoxCase& c : cases) {
    ThePrintChannel = PrintChannel{};
    std::filesystem::remove(PathOf("TPHELP.TXT"));
    Loop(c.select + KeyList{Key::F6} + ToFile("0"));
    EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")), c.printed) << c.topic;
  }
}

TEST_F(PrintSetUp, BoxesOfTwoTopicsHaveOneEmptyLineBetweenThem) {
  // Down moves to topic 2. Its F6 asks about a form feed on the part-filled page, and 'n' prints
  // its box right after Overview's closing empty line.
  Loop(KeyList{Key::F6} + ToFile("60") + KeyList{Key::Down, Key::F6, 'n'});
  const std::string printed = ReadFile(PathOf("TPHELP.TXT"));
  EXPECT_EQ(printed.substr(0, OverviewBox().size()), OverviewBox());
  EXPECT_TRUE(printed.substr(OverviewBox().size()).starts_with("^C/BREAK\r\n")) << printed;
}

struct EjectAnswerCase {
  KeyCode answer;
  bool formFeed;
};

TEST_F(PrintSetUp, HelpAsksBeforeEjectingAPrintersPage) {
  for (const EjectAnswerCase& c : {EjectAnswerCase{' ', true}, EjectAnswerCase{Key::Escape, false}}) {
    ThePrintChannel = PrintChannel{};
    terminal.framesAtKeyReads.clear();
    std::filesystem::remove(PathOf("FILE"));
    setenv("TWYNEPRO_LPT1", PathOf("FILE").c_str(), 1);
    TypeAhead();
    // P, port 1, page length 60: TWYNEPRO_LPT1 points the printer at FILE. ESCAPE leaves Help, and
    // the last key answers the eject question.
    Keys({Key::F6, 'P', '1', '6', '0', Key::Return, Key::Escape, c.answer});
    RunHelpSession("banner", commandLine);
    // The answer is the last key read, so the last recorded frame shows the eject question.
    EXPECT_EQ(Picture(terminal.framesAtKeyReads.back(), 4, 77, 13),
              "\xBA Press any key to send a form feed and eject the page.  (ESCAPE aborts) \xBA");
    // The box ends with its empty line; the form-feed line follows only when the eject was
    // accepted.
    EXPECT_EQ(ReadFile(PathOf("FILE")).ends_with("\r\n\r\n" + FormFeedLine), c.formFeed);
    EXPECT_EQ(ThePrintChannel.outputName, "");
  }
}

}  // namespace
