// The welcome, the pagers and the F1/F2 screens end to end on a real
// terminal: tmux at 80 x 25. Each key waits for the effect of the one before.
#include <gtest/gtest.h>

#include "tmux_session.h"
#include "../enter_help.h"

namespace {

// The program path is supplied by the build as TWYNEPRO_PROGRAM.
const std::string Program = TWYNEPRO_PROGRAM;

class PagersOnRealTerminal : public ::testing::Test {
 protected:
  // Runs before each test body, so a missing tmux fails with the install hint instead of timing
  // out.
  void SetUp() override { ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps"; }

  // The trailing sleep keeps the pane alive after the program exits, so the screen can still be
  // read.
  TmuxSession tmux{Program + "; exec sleep 600"};
  std::vector<std::string> help;  // the Help screen as first shown

  // Past the welcome to the Help screen.
  void EnterHelp() {
    ASSERT_TRUE(::EnterHelp(tmux));
    // Saved so later steps can check that closing a pager gives back this exact screen.
    help = SteadyRows(tmux);
  }

  // Sends a key and waits until the screen shows the text.
  void Expect(std::string_view key, std::string_view text) {
    SendKeys(tmux, {key});
    EXPECT_TRUE(WaitForText(tmux, text, 5)) << "after " << key << ", no " << text;
  }

  // Waits for text unique to the Help screen, then compares every steady row with the saved
  // screen.
  void ExpectHelpScreenBack(std::string_view key) {
    SendKeys(tmux, {key});
    ASSERT_TRUE(WaitForText(tmux, "F10 enters Command", 5)) << key;
    EXPECT_EQ(SteadyRows(tmux), help) << "after " << key;
  }
};

// Rows index from 0, so rows 0, 2 and 24 are screen rows 1, 3 and 25; the welcome's hint says any
// other key enters Help.
TEST_F(PagersOnRealTerminal, TheWelcomeShowsTheEditorHelpUntilAKeyIsPressed) {
  ASSERT_TRUE(WaitForText(tmux, "any other key enters Help"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(rows[0], " Welcome to TWYNELIST Professional Help, a 7,000 word on-line reference manual.");
  EXPECT_EQ(rows[2], "┌─────────────────────────Entering Commands from Help──────────────────────────┐");
  EXPECT_EQ(rows[24], "└────────F2, F3, F10 active, F6 prints above, any other key enters Help────────┘");
  EnterHelp();
  EXPECT_EQ(help[0], "    TWYNELIST Professional v3.00   On-line reference for the merge command");
}

// The overview's page reaches the bottom row, with the syntax line kept on row 1.
TEST_F(PagersOnRealTerminal, ReturnOnOverviewShowsItsPageDownToRow25) {
  EnterHelp();
  Expect("Enter", "─Overview─");
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(rows[0], "        Syntax:  TWYNE  FileName1  [FileName2]  [FileName3]  [/options]");
  EXPECT_EQ(rows[2], "┌──────────────────────────────────Overview────────────────────────────────────┐");
  EXPECT_EQ(rows[24], "└─────────F1, F2, F3, F10 active, F6 prints above, any other key quits─────────┘");
  ExpectHelpScreenBack("Escape");
}

TEST_F(PagersOnRealTerminal, NoHaltOnErrorPagesThroughItsSequence) {
  EnterHelp();
  // Selecting the topic changes the Help screen, so the screen to return to is captured again
  // afterwards.
  Expect("e", "\"/E[A|B|O][+]\" selects");
  help = SteadyRows(tmux);
  Expect("Enter", "Page 1 of 3");
  Expect("NPage", "Page 2 of 3");
  // Page 2 has its own title, not only a new page number.
  EXPECT_TRUE(WaitForText(tmux, "─Out of Sequence Test─"));
  Expect("NPage", "─More on Errors─");
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(rows[2].substr(0, 17), "┌─Page 3 of 3");
  EXPECT_NE(rows[2].find("PgUp─┐"), std::string::npos);
  // Row 18 is the hint row of this box; on the last page it offers no PgDn.
  EXPECT_EQ(rows[17].find("PgDn"), std::string::npos);
  Expect("PPage", "Page 2 of 3");
  // Return as well as Escape closes the multi-page box.
  ExpectHelpScreenBack("Enter");
}

// Four pages of exit codes; the last ends with code 84 on row 24. Up goes back one page and Home
// to the first, and the long text's title row is row 1.
TEST_F(PagersOnRealTerminal, ExitCodesScrollToTheLastCode) {
  EnterHelp();
  Expect("x", "every exit code of TWYNEPRO");
  help = SteadyRows(tmux);
  Expect("Enter", "Page 1 of 4");
  Expect("NPage", "Page 2 of 4");
  Expect("NPage", "Page 3 of 4");
  Expect("NPage", "Page 4 of 4");
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(rows[23], "│ 84  ^C abort                                                                 │");
  EXPECT_EQ(rows[0].substr(0, 17), "┌─Page 4 of 4");
  Expect("Up", "Page 3 of 4");
  Expect("Home", "Page 1 of 4");
  ExpectHelpScreenBack("Escape");
}

// F2 over F1 and F1 over F2 nest from the menu and from a pager; F1 inside the quick guide returns
// to it, and F2 there brings the overview back unchanged.
TEST_F(PagersOnRealTerminal, F1AndF2OpenFromTheMenuAndFromInsideAPager) {
  EnterHelp();
  Expect("F2", "─Quick Reference Guide─");
  EXPECT_EQ(SteadyRows(tmux)[1],
            "│ First occurrence of \"+\" or \"-\" shows the default state for \"switch\" options. │");
  ExpectHelpScreenBack("F2");
  Expect("F1", "─Entering Commands from Help─");
  EXPECT_EQ(SteadyRows(tmux)[0], "        Syntax:  TWYNE  FileName1  [FileName2]  [FileName3]  [/options]");
  ExpectHelpScreenBack("Escape");

  Expect("Enter", "─Overview─");
  const std::vector<std::string> overview = SteadyRows(tmux);
  Expect("F2", "─Quick Reference Guide─");
  Expect("F1", "─Entering Commands from Help─");
  EXPECT_TRUE(WaitForText(tmux, "F3, F10 active, F6 prints above, any other key quits"));
  Expect("F1", "─Quick Reference Guide─");
  SendKeys(tmux, {"F2"});
  ASSERT_TRUE(WaitForText(tmux, "─Overview─", 5));
  EXPECT_EQ(SteadyRows(tmux), overview);
  ExpectHelpScreenBack("Escape");
}

}  // namespace
