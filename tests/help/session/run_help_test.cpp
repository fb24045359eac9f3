/*
 * Checks a whole Help session and the steps around it. RunHelpSession returns false when the user
 * leaves without a command; it empties the command line and gives the console back. A command line
 * present on entry turns command entry off. The farewell lines and ConfirmCommandLine's closing
 * question are checked, and HostCommandLine joins the program's parameters.
 */
#include "help/session/run_help.h"

#include <gtest/gtest.h>

#include "help/session/closing_question.h"
#include "help/session/host_command_line.h"
#include "session_fixture.h"

namespace {

using RunHelpTest = SessionTest;

// The type-ahead Space skips the start-up page and is dropped. The two frames are the reads of
// Down and ESCAPE.
TEST_F(RunHelpTest, LeavingWithoutACommandGivesTheUsersScreenBack) {
  Arrive({Key::Down, Key::Escape});
  TypeAhead();
  EXPECT_FALSE(RunHelpSession("banner", commandLine));
  EXPECT_TRUE(terminal.framesAtKeyReads.size() == 2);
  EXPECT_FALSE(terminal.fullScreen);
  EXPECT_EQ(commandLine, "");
  EXPECT_EQ(terminal.consoleLines, std::vector<std::string>{""});
}

// Row 13, columns 3 to 50, of the second frame holds the refusal, and the Space that follows
// dismisses it. Row 25, columns 4 to 20, of the first frame shows the border without F1, with F2
// starting at column 17.
TEST_F(RunHelpTest, ACommandLineOnEntryTurnsCommandEntryOffAndIsDropped) {
  commandLine = "/H";
  Arrive({Key::F10, ' ', Key::Escape});
  TypeAhead();
  EXPECT_FALSE(RunHelpSession("banner", commandLine));
  EXPECT_EQ(commandLine, "");
  // F10 was refused: the message took the blank.
  EXPECT_EQ(Picture(terminal.framesAtKeyReads[1], 3, 50, 13), " To use F1/F10, restart without any parameters. ");
  EXPECT_EQ(Picture(terminal.framesAtKeyReads[0], 4, 20, 25), "-------------F2 Q");
}

TEST_F(RunHelpTest, TheFarewellFollowsAnEmptyLine) {
  WriteFarewell();
  EXPECT_EQ(terminal.consoleLines, (std::vector<std::string>{"", "Happy Merging! \x02", ""}));
}

// The keys typed in answer, the line expected afterwards (empty when it is dropped) and how many
// times the terminal should ring.
struct QuestionCase {
  std::string line;
  std::vector<KeyCode> answer;
  std::string result;
  int bells;
};

// Wraps onto a second console line.
const std::string LongLine = "TWYNE " + std::string(120, 'x');

// An accepted line loses its leading blanks, and its trailing blanks become a single blank. A key
// that is not an answer rings once and the question waits, so 'x' then 'y' gives one bell. N and
// ESCAPE drop the line.
const QuestionCase QuestionCases[] = {
    {LongLine, {'y'}, LongLine + " ", 0},
    {"  TWYNE a b c /K  ", {'x', 'y'}, "TWYNE a b c /K ", 1},
    {"TWYNE a b", {'Y'}, "TWYNE a b ", 0},
    {"TWYNE a b", {'n'}, "", 0},
    {"TWYNE a b", {Key::Escape}, "", 0},
    {"    ", {}, "", 0},  // blank counts as empty: nothing is asked
    {"a\nb", {'y'}, "a\nb ", 0},  // Ctrl-J in the line: one row all the same
};

// The terminal state is reset by hand for each case because all cases share one fixture.
// ConfirmCommandLine returns true exactly when a line is kept.
TEST_F(RunHelpTest, TheClosingQuestionConfirmsOrDropsTheCommandLine) {
  for (const QuestionCase& c : QuestionCases) {
    terminal.bells = 0;
    terminal.consoleLines = {"$ twynepro", ""};
    terminal.consoleColumn = 0;
    terminal.consoleAtKeyReads.clear();
    for (KeyCode key : c.answer) Arrive({key});
    std::string line = c.line;
    EXPECT_EQ(ConfirmCommandLine(line), !c.result.empty()) << c.line;
    EXPECT_EQ(line, c.result);
    EXPECT_EQ(terminal.bells, c.bells) << c.line;
    // The lines it used are gone and the cursor is back where it was.
    EXPECT_EQ(terminal.consoleLines, (std::vector<std::string>{"$ twynepro", ""})) << c.line;
    EXPECT_EQ(terminal.consoleColumn, 0);
  }
}

TEST_F(RunHelpTest, TheClosingQuestionShowsTheLineBeforeAsking) {
  terminal.consoleLines = {""};
  Arrive({'y'});
  std::string line = "TWYNE a b";
  ConfirmCommandLine(line);
  EXPECT_EQ(terminal.consoleAtKeyReads[0],
            (std::vector<std::string>{"The \"command line\" contains:", "TWYNE a b", "Do you want to run TWYNE? (Y/N) "}));
}

// The program's own name, argv[0], is skipped, so a run with no parameters gives an empty line.
TEST(HostCommandLine, JoinsTheParametersWithBlanks) {
  const char* none[] = {"twynepro"};
  const char* two[] = {"twynepro", "/H", "x"};
  EXPECT_EQ(HostCommandLine(1, none), "");
  EXPECT_EQ(HostCommandLine(3, two), "/H x");
}

}  // namespace
