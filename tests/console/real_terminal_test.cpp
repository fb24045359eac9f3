// The real terminal end to end: the smoke program runs inside tmux at 80 x 25.
#include <gtest/gtest.h>

#include <csignal>

#include "tmux_session.h"

namespace {
const std::string SmokeProgram = CONSOLE_SMOKE_PROGRAM;

// The user's screen holds one line before the program starts; the shell
// reports how the program ended and stays, so that the screen can be read.
std::string OnUsersScreen(const std::string& environment = "") {
  return "printf 'user screen: ready\\n'; " + environment + " " + SmokeProgram +
         "; echo \"exit status $?\"; exec sleep 600";
}

std::string Repeat(std::string_view s, int n) {
  std::string r;
  while (n-- > 0) r += s;
  return r;
}

// The smoke program's window: a double box from column 15 to 65, rows 6 to
// 14, with its shadow in column 14 and row 15.
const std::vector<std::pair<int, std::string>> SmokeWindowRows = {
    {6, std::string(14, ' ') + "╔" + Repeat("═", 49) + "╗"},
    {7, std::string(13, ' ') + "█║" + std::string(49, ' ') + "║"},
    {8, std::string(13, ' ') + "█║" + std::string(15, ' ') + "Console smoke test" + std::string(16, ' ') + "║"},
    {13, std::string(13, ' ') + "█║» █░▒▓ ·· ↑↓ ☻ «" + std::string(33, ' ') + "║"},
    {14, std::string(13, ' ') + "█╚" + Repeat("═", 49) + "╝"},
    {15, std::string(13, ' ') + Repeat("█", 51)},
};

void ExpectSmokeWindow(const std::vector<std::string>& rows) {
  for (const auto& [row, text] : SmokeWindowRows) EXPECT_EQ(rows[row - 1], text) << "row " << row;
}

class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps"; }
};

TEST_F(RealTerminal, DrawsOnTheAlternateScreenAndGivesTheUsersScreenBack) {
  TmuxSession tmux(OnUsersScreen());
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  ExpectSmokeWindow(SteadyRows(tmux));
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "1");

  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test?"));
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "0");
  SendKeys(tmux, {"q", "y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  const std::vector<std::string> expected = {"user screen: ready", "Leave the smoke test? (Y/N) y", "Answer: yes",
                                             "exit status 0"};
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4), expected);
}

TEST_F(RealTerminal, KeysArriveAsPcKeyCodes) {
  const std::pair<const char*, int> keys[] = {
      {"C-Left", 243}, {"C-Right", 244}, {"F1", 187},  {"F10", 196},   {"Home", 199}, {"End", 207},
      {"PPage", 201},  {"NPage", 209},   {"IC", 210},  {"DC", 211},    {"BTab", 143}, {"BSpace", 8},
      {"Tab", 9},      {"Enter", 13},    {"M-x", 173}, {"C-c", 3},     {"Up", 200},   {"Left", 203},
  };
  TmuxSession tmux(OnUsersScreen());
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  for (auto [name, code] : keys) {
    SendKeys(tmux, {name});
    EXPECT_TRUE(WaitForText(tmux, "Last key: " + std::to_string(code) + " ", 5)) << name;
  }
  SendText(tmux, "é");
  EXPECT_TRUE(WaitForText(tmux, "Last key: 130 ", 5)) << "UTF-8 typed comes back as code page 437";
  SendText(tmux, "€");
  EXPECT_TRUE(WaitForText(tmux, "Last key: 0 ", 5)) << "no code-page-437 form";
}

TEST_F(RealTerminal, ASmallWindowShowsANoticeAndTheScreenComesBackWhenItGrows) {
  TmuxSession tmux(OnUsersScreen());
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  ResizeWindow(tmux, 60, 20);
  EXPECT_TRUE(WaitForText(tmux, "at least 80 columns"));
  ResizeWindow(tmux, 80, 25);
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  ExpectSmokeWindow(SteadyRows(tmux));
}

TEST_F(RealTerminal, PcColoursShowAsTheirAnsiColoursAndNoColorTurnsThemOff) {
  {
    TmuxSession tmux(OnUsersScreen());
    ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
    const std::string title = CaptureStyledRows(tmux)[7];
    EXPECT_NE(title.find("\x1b[44m"), std::string::npos) << "PC blue background is ANSI 4";
    EXPECT_NE(title.find("\x1b[93mConsole smoke test"), std::string::npos) << "PC yellow is bright ANSI 3";
  }
  TmuxSession tmux(OnUsersScreen("NO_COLOR=1"));
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  const std::string title = CaptureStyledRows(tmux)[7];
  EXPECT_EQ(title.find("\x1b[44m"), std::string::npos);
  EXPECT_EQ(title.find("\x1b[93m"), std::string::npos);
}

TEST_F(RealTerminal, ASignalGivesTheTerminalBack) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    TmuxSession tmux(OnUsersScreen());
    ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
    const int program = PaneChildPid(tmux);
    ASSERT_GT(program, 0);
    kill(program, signal);
    ASSERT_TRUE(WaitForText(tmux, "exit status " + std::to_string(128 + signal))) << "signal " << signal;
    const std::vector<std::string> rows = SteadyRows(tmux);
    EXPECT_EQ(rows[0], "user screen: ready") << "signal " << signal;
    EXPECT_EQ(PaneValue(tmux, "alternate_on"), "0") << "signal " << signal;
    EXPECT_EQ(PaneValue(tmux, "cursor_flag"), "1") << "the cursor is shown again";
  }
}
}  // namespace
