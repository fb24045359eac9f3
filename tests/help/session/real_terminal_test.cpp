// The help program end to end on a real terminal: tmux at 80 x 25.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>
#include <set>
#include <sstream>

#include "tmux_session.h"
#include "../enter_help.h"

namespace {

const std::string Program = TWYNEPRO_PROGRAM;

// The user's screen holds one line before the program starts; the shell
// reports how the program ended and stays, so that the screen can be read.
// The colours are tmux's 256, whatever COLORTERM the tests were started with.
std::string OnUsersScreen(const std::string& command) {
  return "printf 'user screen: ready\\n'; unset COLORTERM; " + command + "; echo \"exit status $?\"; exec sleep 600";
}

// The PC's red and black as the 256-colour palette's nearest entries.
constexpr std::string_view RedBackground = "48;5;124";
constexpr std::string_view BlackBackground = "48;5;16";

// The styled rows as the look of each cell: its character in its colours
// and attributes, or for a blank only its background, which is all it shows.
// tmux gives each colour change once, so the colours carry across rows.
struct CellLooks {
  std::string foreground = "39", background = "49";
  std::set<std::string> attributes;

  // 38 and 48 take a palette entry (5;n) or a 24-bit colour (2;r;g;b).
  static std::string Extended(std::istringstream& list, const std::string& code) {
    std::string kind, part, colour = code;
    std::getline(list, kind, ';');
    colour += ";" + kind;
    for (int parts = kind == "2" ? 3 : 1; parts > 0 && std::getline(list, part, ';'); --parts) colour += ";" + part;
    return colour;
  }

  void Apply(const std::string& codes) {
    std::istringstream list(codes);
    for (std::string code; std::getline(list, code, ';');) {
      const int n = code.empty() ? 0 : std::stoi(code);
      if (n == 38) foreground = Extended(list, code);
      else if (n == 48) background = Extended(list, code);
      else if (n == 0) *this = {};
      else if (n == 22) attributes.erase("1"), attributes.erase("2");
      else if (n == 25 || n == 27) attributes.erase(std::to_string(n - 20));
      else if (n < 10) attributes.insert(code);
      else if (n / 10 == 3 || n / 10 == 9) foreground = code;
      else background = code;
    }
  }

  std::string Of(const std::string& glyph) const {
    std::string look = glyph + background;
    if (glyph != " " || attributes.count("7")) look += foreground;
    for (const std::string& a : attributes) look += "," + a;
    return look + "|";
  }

  // Calls cell(glyph) for each cell, with the looks in force for it.
  template <typename EachCell>
  void Walk(const std::string& styled, EachCell cell) {
    static const std::regex sgr("^\x1b\\[([0-9;]*)m");
    for (auto at = styled.begin(); at != styled.end();) {
      std::smatch m;
      if (std::regex_search(at, styled.end(), m, sgr)) {
        Apply(m[1].str());
        at += m.length();
        continue;
      }
      auto end = at + 1;
      while (end != styled.end() && (*end & 0xC0) == 0x80) ++end;
      cell(std::string(at, end));
      at = end;
    }
  }

  std::string Row(const std::string& styled) {
    std::string looks;
    Walk(styled, [&](const std::string& glyph) { looks += Of(glyph); });
    return looks;
  }

  std::vector<std::string> Backgrounds(const std::string& styled) {
    std::vector<std::string> backgrounds;
    Walk(styled, [&](const std::string&) { backgrounds.push_back(background); });
    return backgrounds;
  }
};

// tmux keeps the cells that an erase reached at a row's end as cleared
// cells, which its capture leaves out whatever their background; blanks on
// a black background at a row's end are therefore left out here as well.
std::vector<std::string> CaptureLooks(const TmuxSession& tmux) {
  std::vector<std::string> rows = CaptureStyledRows(tmux);
  CellLooks looks;
  for (std::string& row : rows) {
    row = looks.Row(row);
    while (row.ends_with(" " + std::string(BlackBackground) + "|")) row.resize(row.size() - BlackBackground.size() - 2);
  }
  return rows;
}

class HelpOnRealTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps"; }
};

TEST_F(HelpOnRealTerminal, ShowsTheHelpScreenAndGivesTheUsersScreenBack) {
  TmuxSession tmux(OnUsersScreen(Program));
  ASSERT_TRUE(EnterHelp(tmux));
  const std::vector<std::string> help = SteadyRows(tmux);
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "1");
  EXPECT_EQ(help[0], "    TWYNELIST Professional v3.00   On-line reference for the merge command");
  EXPECT_EQ(help[11], "█  Overview           Field Priority     No Overwrite Warn  List Utility       █");
  EXPECT_EQ(help[18], "┌─────────ESCAPE to exit────────RETURN for more────────F6 prints below─────────┐");
  EXPECT_EQ(help[19], "│  TWYNEPRO merges any size of sorted ASCII text files (word processor files   │");
  EXPECT_EQ(help[24], "└──F1 Editor Help────F2 Quick Guide────F3 toggles Sound────F10 enters Command──┘");

  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "exit status"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "0");
  const std::vector<std::string> expected{"user screen: ready", "", "Happy Merging! ☻", "exit status 0"};
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4), expected);
}

struct MoveCase {
  const char* key;
  int barRow;
  const char* label;
  const char* description;  // shown in the lower box afterwards
};

// Each key waits for the one before to take effect: keys typed ahead of the
// menu are dropped.
const MoveCase MoveCases[] = {
    {"Down", 13, " ^C/BREAK          ", "│  Syntax:  \"/^C[+]\" selects, \"/^C-\" cancels"},
    {"k", 15, " Keep Duplicates   ", "│  Syntax:  \"/K[+]\" selects, \"/K-\" cancels"},
    {"End", 17, " About             ", "│  TWYNEPRO was first written to keep lists of files in order"},
    {"Home", 12, " Overview          ", "│  TWYNEPRO merges any size of sorted ASCII text files"},
};

TEST_F(HelpOnRealTerminal, KeysMoveTheBarAndTheLowerBoxFollows) {
  TmuxSession tmux(OnUsersScreen(Program));
  ASSERT_TRUE(EnterHelp(tmux));
  for (const MoveCase& c : MoveCases) {
    SendKeys(tmux, {c.key});
    ASSERT_TRUE(WaitForText(tmux, c.description, 5)) << c.key;
    // The bar is the red background of the default colours.
    const std::vector<std::string> styled = CaptureStyledRows(tmux);
    EXPECT_NE(styled[c.barRow - 1].find(std::string(RedBackground) + "m" + c.label), std::string::npos) << c.key;
  }
}

// xterm's description offers erasing in the background colour and repeating
// a character, and tmux does both: frames sent that way show just what
// frames written cell by cell show.
TEST_F(HelpOnRealTerminal, ErasedAndRepeatedCellsShowAsWritten) {
  TmuxSession written(OnUsersScreen(Program));
  TmuxSession erased(OnUsersScreen("TERM=xterm-256color " + Program));
  ASSERT_TRUE(EnterHelp(written));
  ASSERT_TRUE(EnterHelp(erased));
  for (const char* key : {"s", "v", "Down", "End", "Up", "1", "Home", "q"}) {
    SendKeys(written, {key});
    SendKeys(erased, {key});
    EXPECT_EQ(SteadyRows(written), SteadyRows(erased)) << key;
    const std::vector<std::string> shown = CaptureLooks(written), sent = CaptureLooks(erased);
    for (std::size_t row = 0; row < shown.size(); ++row) EXPECT_EQ(shown[row], sent[row]) << key << " row " << row + 1;
  }
}

TEST_F(HelpOnRealTerminal, F3SwitchesTheSoundOff) {
  TmuxSession tmux(OnUsersScreen(Program));
  ASSERT_TRUE(EnterHelp(tmux));
  SendKeys(tmux, {"F3"});
  EXPECT_TRUE(WaitForText(tmux, "║ Beep off ║", 5));
}

TEST_F(HelpOnRealTerminal, StartedWithAHelpSwitchItRefusesCommandEntry) {
  TmuxSession tmux(OnUsersScreen(Program + " /H"));
  ASSERT_TRUE(EnterHelp(tmux, "F3 toggles Sound"));
  EXPECT_EQ(SteadyRows(tmux)[24],
            "└───────────────F2 Quick Guide──────────────────F3 toggles Sound───────────────┘");
  SendKeys(tmux, {"F10"});
  EXPECT_TRUE(WaitForText(tmux, " To use F1/F10, restart without any parameters.  Press any key to continue. ", 5));
  SendKeys(tmux, {"Space"});
  ASSERT_TRUE(WaitForText(tmux, "Field Priority", 5));
  SendKeys(tmux, {"Escape"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// A stock xterm without its ESC-prefix modes sends Alt-X as ø: at the menu
// it still leaves Help.
TEST_F(HelpOnRealTerminal, AltXSentAsAMetaCharacterLeaves) {
  TmuxSession tmux(OnUsersScreen(Program));
  ASSERT_TRUE(EnterHelp(tmux));
  SendText(tmux, "ø");
  EXPECT_TRUE(WaitForText(tmux, "Happy Merging!", 5));
}

// In a shell with job control, as the user has, Ctrl-Z at the menu stops the
// program with the user's screen given back; fg shows the Help screen again.
TEST_F(HelpOnRealTerminal, CtrlZSuspendsAndFgRepaints) {
  TmuxSession tmux("exec bash --norc --noprofile -c \"set -m; unset COLORTERM; " + Program +
                   "; read line; fg; echo exit status \\$?; exec sleep 600\"");
  ASSERT_TRUE(EnterHelp(tmux));
  SendKeys(tmux, {"C-z"});
  ASSERT_TRUE(WaitForText(tmux, "Stopped", 5));
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "0");
  SendKeys(tmux, {"Enter"});
  ASSERT_TRUE(WaitForText(tmux, "F10 enters Command", 5));
  EXPECT_EQ(PaneValue(tmux, "alternate_on"), "1");
  EXPECT_EQ(SteadyRows(tmux)[11], "█  Overview           Field Priority     No Overwrite Warn  List Utility       █");
  SendKeys(tmux, {"Escape"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// Each cell's background, row by row, trailing blanks kept.
std::vector<std::vector<std::string>> Backgrounds(const TmuxSession& tmux) {
  const std::string command = "env -u TMUX tmux -u -L " + tmux.server + " -f /dev/null capture-pane -p -e -N -t main";
  std::vector<std::vector<std::string>> rows;
  FILE* capture = popen(command.c_str(), "r");
  if (!capture) return rows;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, capture)) > 0;) text.append(buffer, n);
  pclose(capture);
  CellLooks looks;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) rows.push_back(looks.Backgrounds(line));
  return rows;
}

// In a window larger than 80 x 25 the screen stays at the top left and every
// other cell is black, as around a PC's text screen.
TEST_F(HelpOnRealTerminal, ALargerWindowIsPaintedWhole) {
  TmuxSession tmux(OnUsersScreen(Program));
  ASSERT_TRUE(EnterHelp(tmux));
  ResizeWindow(tmux, 100, 30);
  ASSERT_TRUE(WaitForText(tmux, "F10 enters Command", 5));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(SteadyRows(tmux)[0], "    TWYNELIST Professional v3.00   On-line reference for the merge command");
  const std::vector<std::vector<std::string>> rows = Backgrounds(tmux);
  ASSERT_EQ(rows.size(), 30u);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    ASSERT_EQ(rows[y].size(), 100u) << "row " << y + 1;
    for (std::size_t x = y < 25 ? 80 : 0; x < 100; ++x)
      ASSERT_EQ(rows[y][x], BlackBackground) << "column " << x + 1 << ", row " << y + 1;
  }
}

TEST_F(HelpOnRealTerminal, NoColorGivesTheBlackAndWhiteColours) {
  TmuxSession tmux(OnUsersScreen("NO_COLOR=1 " + Program));
  ASSERT_TRUE(EnterHelp(tmux));
  const std::vector<std::string> styled = CaptureStyledRows(tmux);
  const std::regex colour("\x1b\\[([0-9;]*;)?((3|4|9|10)[0-7]|[34]8;[0-9;]*)m");
  for (std::size_t row = 0; row < styled.size(); ++row) {
    EXPECT_FALSE(std::regex_search(styled[row], colour)) << "row " << row + 1 << ": " << styled[row];
  }
  // The bar is light grey behind white: reverse video.
  EXPECT_NE(styled[11].find("7m Overview          "), std::string::npos) << styled[11];
}

}  // namespace
