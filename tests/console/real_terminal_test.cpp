// The real terminal end to end: the smoke program runs inside tmux at 80 x 25.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "tmux_session.h"

namespace {
using namespace std::chrono_literals;

const std::string SmokeProgram = CONSOLE_SMOKE_PROGRAM;

// What the shell's terminal modes are once the program has ended: line
// editing and echo must be on again ("icanon echo").
const std::string ModesReport =
    "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo)' | tr '\\n' ' '; echo; ";

// The user's screen holds one line before the program starts; the shell
// reports how the program ended and the terminal modes, and stays, so that
// the screen can be read.
std::string OnUsersScreen(const std::string& environment = "", const std::string& redirection = "") {
  return "printf 'user screen: ready\\n'; " + environment + " " + SmokeProgram + redirection +
         "; echo \"exit status $?\"; " + ModesReport + "exec sleep 600";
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

std::vector<std::string> FirstRows(const std::vector<std::string>& rows, std::size_t n) {
  return std::vector<std::string>(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(n));
}

bool Shows(const std::vector<std::string>& rows, std::string_view text) {
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The terminal is the user's again: the normal screen, the cursor shown,
// line editing and echo on.
void ExpectTerminalGivenBack(const TmuxSession& tmux, const std::string& how) {
  ASSERT_TRUE(WaitForText(tmux, "icanon echo", 5)) << how;
  EXPECT_FALSE(Shows(CaptureRows(tmux), "-icanon")) << how;
  EXPECT_FALSE(Shows(CaptureRows(tmux), "-echo")) << how;
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "0") << how;
  EXPECT_EQ(PaneValue(tmux, "cursor_flag"), "1") << how << ": the cursor is shown again";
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
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test? (Y/N)"));
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "0");
  SendKeys(tmux, {"q", "y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status"));
  ExpectTerminalGivenBack(tmux, "a normal end");
  const std::vector<std::string> expected = {"user screen: ready", "Answer: yes", "exit status 0", "icanon echo"};
  EXPECT_EQ(FirstRows(SteadyRows(tmux), 4), expected) << "the answered question is taken away";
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

// tmux's description has 256 colours: the PC's colours are the palette's
// entries nearest them, or exactly themselves where COLORTERM says the
// terminal shows 24-bit colour; NO_COLOR turns colour off.
TEST_F(RealTerminal, PcColoursShowAsThePcsColoursAndNoColorTurnsThemOff) {
  const struct {
    const char* environment;
    const char* blueBackground;
    const char* yellowTitle;
  } cases[] = {
      {"COLORTERM=", "\x1b[48;5;19m", "\x1b[38;5;227mConsole smoke test"},
      {"COLORTERM=truecolor", "\x1b[48;2;0;0;170m", "\x1b[38;2;255;255;85mConsole smoke test"},
  };
  for (const auto& c : cases) {
    TmuxSession tmux(OnUsersScreen(c.environment));
    ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
    const std::string title = CaptureStyledRows(tmux)[7];
    EXPECT_NE(title.find(c.blueBackground), std::string::npos) << c.environment << ": PC blue background";
    EXPECT_NE(title.find(c.yellowTitle), std::string::npos) << c.environment << ": PC yellow, FFFF55";
  }
  TmuxSession tmux(OnUsersScreen("NO_COLOR=1 COLORTERM=truecolor"));
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  const std::string title = CaptureStyledRows(tmux)[7];
  for (const char* colour : {"\x1b[44m", "\x1b[93m", "8;5;", "8;2;"}) EXPECT_EQ(title.find(colour), std::string::npos);
}

TEST_F(RealTerminal, ASignalGivesTheTerminalBack) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    TmuxSession tmux(OnUsersScreen());
    ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
    const int program = PaneChildPid(tmux);
    ASSERT_GT(program, 0);
    kill(program, signal);
    ASSERT_TRUE(WaitForText(tmux, "exit status " + std::to_string(128 + signal))) << "signal " << signal;
    ExpectTerminalGivenBack(tmux, "signal " + std::to_string(signal));
    EXPECT_EQ(SteadyRows(tmux)[0], "user screen: ready") << "signal " << signal;
  }
}

// A shell with job control, as the user has: the program is stopped, the
// shell reports it and the terminal's modes, waits for Enter, then brings
// the program back to the foreground.
TEST_F(RealTerminal, ASuspendedProgramGivesTheTerminalBackAndRepaintsAllWhenContinued) {
  TmuxSession tmux("exec bash --norc --noprofile -c \"set -m; " + SmokeProgram + "; " +
                   "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo)' | tr '\\n' ' '; echo; " +
                   "read line; fg; echo exit status \\$?; exec sleep 600\"");
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  SendKeys(tmux, {"x"});
  ASSERT_TRUE(WaitForText(tmux, "Last key: 120 "));
  const int program = PaneChildPid(tmux);
  ASSERT_GT(program, 0);
  kill(program, SIGTSTP);
  ASSERT_TRUE(WaitForText(tmux, "Stopped"));
  ExpectTerminalGivenBack(tmux, "suspended");

  SendKeys(tmux, {"Enter"});
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  ExpectSmokeWindow(rows);
  EXPECT_TRUE(Shows(rows, "Last key: 120 ")) << "the whole frame is sent again";
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "1");
  SendKeys(tmux, {"Down"});
  ASSERT_TRUE(WaitForText(tmux, "Last key: 208 "));
  ExpectSmokeWindow(SteadyRows(tmux));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test?"));
  SendKeys(tmux, {"y"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// Stopped at the question on the user's own screen: when continued, the
// question is shown again below the shell's lines, and answering it erases
// only its own line, not the shell's.
TEST_F(RealTerminal, AQuestionStoppedAndContinuedIsAskedAgainAndErasesOnlyItself) {
  TmuxSession tmux("exec bash --norc --noprofile -c \"set -m; " + SmokeProgram + "; " +
                   "echo shell line; read line; fg; echo exit status \\$?; exec sleep 600\"");
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test?"));
  const int program = PaneChildPid(tmux);
  ASSERT_GT(program, 0);
  kill(program, SIGTSTP);
  ASSERT_TRUE(WaitForText(tmux, "shell line"));
  SendKeys(tmux, {"Enter"});
  std::vector<std::string> rows = SteadyRows(tmux);
  std::size_t last = rows.size();
  while (last > 0 && rows[last - 1].find_first_not_of(' ') == std::string::npos) --last;
  ASSERT_GT(last, 0u);
  EXPECT_TRUE(rows[last - 1].starts_with("Leave the smoke test? (Y/N)")) << rows[last - 1];
  SendKeys(tmux, {"y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 0"));
  rows = SteadyRows(tmux);
  EXPECT_TRUE(Shows(rows, "shell line")) << "the shell's lines stay";
  EXPECT_TRUE(Shows(rows, "Answer: yes"));
}

// With no more input every key reads as Escape: the program leaves by its
// normal path and the question is answered No.
TEST_F(RealTerminal, TheEndOfTheInputEndsTheProgramAtOnce) {
  TmuxSession tmux(OnUsersScreen("", " </dev/null"));
  ASSERT_TRUE(WaitForText(tmux, "exit status", 3)) << "no spinning for good";
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_TRUE(Shows(rows, "Answer: no"));
  EXPECT_TRUE(Shows(rows, "exit status 0"));
  ExpectTerminalGivenBack(tmux, "end of input");
}

// A terminal that is not UTF-8 is sent its own line-drawing set for the
// boxes (double lines drawn single) and ASCII for the rest. tmux reads the
// line-drawing characters back by their VT100 names ("lqqk"), and marks
// them with the shifts in and out of the set.
TEST_F(RealTerminal, WithoutUtf8TheBoxesAreDrawnWithTheTerminalsLineDrawingSet) {
  TmuxSession tmux(OnUsersScreen("LANG=C"));
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(rows[5], std::string(14, ' ') + "l" + std::string(49, 'q') + "k");
  EXPECT_EQ(rows[12], std::string(13, ' ') + "0x> 0aaa ~~ -. o <" + std::string(33, ' ') + "x");
  EXPECT_EQ(rows[14], std::string(13, ' ') + std::string(51, '0'));
  const std::vector<std::string> styled = CaptureStyledRows(tmux);
  EXPECT_NE(styled[5].find("\x0elqqq"), std::string::npos) << "in the line-drawing set";
  for (const std::string& row : styled)
    for (char c : row) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "no UTF-8: " << row;
}

TEST_F(RealTerminal, AnUnknownTerminalOrOneThatCannotPlaceTheCursorIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"TERM=dumb", "Cannot start the full screen: the terminal type \"dumb\" cannot place the cursor."},
      {"TERM=no-such-terminal", "Cannot start the full screen: the terminal type \"no-such-terminal\" is unknown."},
      {"env -u TERM", "Cannot start the full screen: TERM is not set, so the terminal type is unknown."},
  };
  for (auto [environment, message] : cases) {
    TmuxSession tmux(OnUsersScreen(environment));
    ASSERT_TRUE(WaitForText(tmux, "exit status")) << environment;
    const std::vector<std::string> rows = SteadyRows(tmux);
    EXPECT_EQ(rows[1], message);
    EXPECT_EQ(rows[2], "exit status 1") << environment;
  }
}

// Without an alternate screen the screen is cleared on leaving: only the
// question and then the program's last line remain.
TEST_F(RealTerminal, WithoutAnAlternateScreenTheScreenIsClearedOnLeaving) {
  TmuxSession tmux(OnUsersScreen("TERM=vt100"));
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  ExpectSmokeWindow(SteadyRows(tmux));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test?"));
  EXPECT_EQ(SteadyRows(tmux)[0], "Leave the smoke test? (Y/N)");
  SendKeys(tmux, {"y"});
  ASSERT_TRUE(WaitForText(tmux, "icanon echo"));
  const std::vector<std::string> expected = {"Answer: yes", "exit status 0", "icanon echo", ""};
  EXPECT_EQ(FirstRows(SteadyRows(tmux), 4), expected);
}

// A key sequence split by a slow link is one key as long as its rest comes
// within the escape delay, here the user's own ESCDELAY.
TEST_F(RealTerminal, ASplitKeySequenceWithinTheEscapeDelayIsOneKey) {
  TmuxSession tmux(OnUsersScreen("ESCDELAY=1500"));
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  SendText(tmux, "\x1b");
  std::this_thread::sleep_for(400ms);
  SendText(tmux, "[B");
  EXPECT_TRUE(WaitForText(tmux, "Last key: 208 ", 5));
  EXPECT_FALSE(Shows(CaptureRows(tmux), "Leave the smoke test?"));
}

// A focus report and a mouse report are skipped whole: no key comes of them.
TEST_F(RealTerminal, ReportsTheProgramDoesNotKnowDoNothing) {
  TmuxSession tmux(OnUsersScreen());
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  SendKeys(tmux, {"a"});
  ASSERT_TRUE(WaitForText(tmux, "Last key: 97 "));
  SendText(tmux, "\x1b[I");
  SendText(tmux, "\x1b[M !!");
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_TRUE(Shows(rows, "Last key: 97 "));
  ExpectSmokeWindow(rows);
}

// The notice wraps to a narrow window, keys are dropped while it shows, and
// the screen comes back as it was when the window grows.
TEST_F(RealTerminal, ASmallWindowShowsTheWholeNoticeAndIgnoresKeys) {
  TmuxSession tmux(OnUsersScreen());
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  SendKeys(tmux, {"a"});
  ASSERT_TRUE(WaitForText(tmux, "Last key: 97 "));
  ResizeWindow(tmux, 40, 12);
  ASSERT_TRUE(WaitForText(tmux, "Please make this window"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  const std::vector<std::string> expected = {"Please make this window at least 80", "columns wide and 25 rows high.", ""};
  EXPECT_EQ(FirstRows(rows, 3), expected);
  SendKeys(tmux, {"Down"});
  SteadyRows(tmux);
  ResizeWindow(tmux, 80, 25);
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  const std::vector<std::string> back = SteadyRows(tmux);
  ExpectSmokeWindow(back);
  EXPECT_TRUE(Shows(back, "Last key: 97 ")) << "Down did nothing";
}

// Every pasted character is a key, though type-ahead is dropped before
// each key is read; line ends are left out.
TEST_F(RealTerminal, APasteArrivesWholeThoughTypeAheadIsDropped) {
  TmuxSession tmux(OnUsersScreen());
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  PasteText(tmux, "xy\nz\n");
  EXPECT_TRUE(WaitForText(tmux, "Last key: 122 ", 5))
      << "the last pasted character, not the line end: typed ahead, the rest would have been dropped";
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test?"));
}

// A terminal closed while SIGHUP is ignored: its input ends, and the
// program ends by its normal path instead of spinning.
TEST_F(RealTerminal, AProgramIgnoringHangUpsEndsWhenItsTerminalCloses) {
  TmuxSession tmux("trap '' HUP; exec " + SmokeProgram);
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  const int program = std::stoi(PaneValue(tmux, "pane_pid"));
  ClosePane(tmux);
  bool ended = false;
  for (int wait = 0; wait < 60 && !ended; ++wait) {
    std::this_thread::sleep_for(50ms);
    ended = kill(program, 0) != 0;
  }
  EXPECT_TRUE(ended);
}

// The screen is the terminal's; standard output holds only the program's
// own lines, and the question that needs an answer is asked on the terminal.
TEST_F(RealTerminal, WithStandardOutputRedirectedTheScreenStaysOnTheTerminal) {
  const std::string file = "/tmp/console-smoke-output-" + std::to_string(getpid());
  TmuxSession tmux(OnUsersScreen("", " >" + file));
  ASSERT_TRUE(WaitForText(tmux, "Console smoke test"));
  ExpectSmokeWindow(SteadyRows(tmux));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Leave the smoke test? (Y/N)"));
  SendKeys(tmux, {"y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 0"));
  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), "Answer: yes\n");
  unlink(file.c_str());
}

// No terminal at all (a new session without one): a message and exit code 1.
TEST(RealTerminalMissing, WithoutATerminalTheProgramSaysSoAndEnds) {
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    execl(SmokeProgram.c_str(), SmokeProgram.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(message, "Cannot start the full screen: there is no terminal to show it on.\n");
}
}  // namespace
