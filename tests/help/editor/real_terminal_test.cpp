// The command-line editor end to end on a real terminal: tmux at 80 x 25.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tmux_session.h"
#include "../enter_help.h"

namespace {

const std::string Program = TWYNEPRO_PROGRAM;
const std::string Dot = "·";  // the field's filler, code 250

std::string OnUsersScreen(const std::string& command) {
  return "printf 'user screen: ready\\n'; " + command + "; echo \"exit status $?\"; exec sleep 600";
}

class EditorOnRealTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps"; }
};

// The UTF-8 characters of text, one string each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(at, end - at));
    at = end;
  }
  return characters;
}

// Keys typed ahead are dropped, so each character waits for the one before
// to show in the field.
void TypeIntoField(const TmuxSession& tmux, const std::string& text) {
  std::string shown;
  for (const std::string& c : Characters(text)) {
    SendText(tmux, c);
    shown += c;
    ASSERT_TRUE(WaitForText(tmux, shown + Dot, 5)) << shown;
  }
}

// Past the start-up page into Help, then F10.
void OpenEditor(const TmuxSession& tmux) {
  ASSERT_TRUE(EnterHelp(tmux));
  SendKeys(tmux, {"F10"});
  ASSERT_TRUE(WaitForText(tmux, "ESCAPE quits without saving, RETURN or F10 saves and exits", 5));
}

// The given key back to Help's page, then ESCAPE out of Help to the closing question.
void LeaveForTheQuestion(const TmuxSession& tmux, const char* key) {
  SendKeys(tmux, {key});
  ASSERT_TRUE(WaitForText(tmux, "F10 enters Command", 5));
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "Do you want to run TWYNE? (Y/N)"));
}

std::vector<std::string> FirstRows(const std::vector<std::string>& rows, std::size_t n) {
  return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST_F(EditorOnRealTerminal, ABuiltLineConfirmedGoesToTheHost) {
  TmuxSession tmux(OnUsersScreen(Program));
  OpenEditor(tmux);
  std::string dots;
  for (int i = 0; i < 80; ++i) dots += Dot;
  EXPECT_EQ(SteadyRows(tmux)[1], dots);
  EXPECT_EQ(PaneValue(tmux, "cursor_x"), "0");
  EXPECT_EQ(PaneValue(tmux, "cursor_y"), "1");
  EXPECT_EQ(PaneValue(tmux, "cursor_flag"), "1");
  TypeIntoField(tmux, "TWYNE a b /K");
  LeaveForTheQuestion(tmux, "Enter");
  EXPECT_EQ(FirstRows(SteadyRows(tmux), 4),
            (std::vector<std::string>{"user screen: ready", "The \"command line\" contains:", "TWYNE a b /K",
                                      "Do you want to run TWYNE? (Y/N)"}));
  SendKeys(tmux, {"y"});
  ASSERT_TRUE(WaitForText(tmux, "exit status"));
  EXPECT_EQ(FirstRows(SteadyRows(tmux), 4),
            (std::vector<std::string>{"user screen: ready", "", "Pretend TWYNELIST Professional just ran!",
                                      "exit status 0"}));
}

TEST_F(EditorOnRealTerminal, ALineNotConfirmedEndsWithTheFarewell) {
  TmuxSession tmux(OnUsersScreen(Program));
  OpenEditor(tmux);
  TypeIntoField(tmux, "TWYNE x");
  LeaveForTheQuestion(tmux, "F10");
  SendKeys(tmux, {"n"});
  ASSERT_TRUE(WaitForText(tmux, "exit status"));
  const std::vector<std::string> rows = SteadyRows(tmux);
  EXPECT_EQ(rows[1], "");
  EXPECT_TRUE(rows[2].starts_with("Happy Merging! ")) << rows[2];
  EXPECT_EQ(rows[3], "exit status 0");
}

// Characters with a code-page-437 form go in as that byte and show as
// typed, '─' among them although its code is F10's; others are refused.
// Ctrl characters and Tab go in as text and show as their PC glyphs.
TEST_F(EditorOnRealTerminal, TypedCharactersShowInTheFieldAndTheQuestion) {
  TmuxSession tmux(OnUsersScreen(Program));
  OpenEditor(tmux);
  TypeIntoField(tmux, "ö─é");
  SendText(tmux, "€");
  SendKeys(tmux, {"C-a"});
  ASSERT_TRUE(WaitForText(tmux, "ö─é☺" + Dot, 5));
  SendKeys(tmux, {"Tab"});
  ASSERT_TRUE(WaitForText(tmux, "ö─é☺○" + Dot, 5));
  LeaveForTheQuestion(tmux, "Enter");
  EXPECT_EQ(SteadyRows(tmux)[2], "ö─é☺○");
  SendKeys(tmux, {"y"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// The number pad types what its keys show, in whichever mode tmux sends it;
// its Enter saves the line like RETURN. Ctrl-Z in the field is a character
// (code 26, the PC's arrow), not a suspend.
TEST_F(EditorOnRealTerminal, TheNumberPadAndCtrlZTypeTheirCharacters) {
  TmuxSession tmux(OnUsersScreen(Program));
  OpenEditor(tmux);
  const std::pair<const char*, const char*> pad[] = {
      {"KP/", "/"}, {"KP*", "*"}, {"KP-", "-"}, {"KP+", "+"}, {"KP.", "."}, {"KP0", "0"},
      {"KP2", "2"}, {"KP4", "4"}, {"KP5", "5"}, {"KP6", "6"}, {"KP8", "8"}, {"C-z", "→"},
  };
  std::string shown;
  for (auto [key, character] : pad) {
    SendKeys(tmux, {key});
    shown += character;
    ASSERT_TRUE(WaitForText(tmux, shown + Dot, 5)) << key;
  }
  LeaveForTheQuestion(tmux, "KPEnter");
  EXPECT_EQ(SteadyRows(tmux)[2], shown);
  SendKeys(tmux, {"n"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// The closing question is written bright, the heading and the line with it.
TEST_F(EditorOnRealTerminal, TheClosingQuestionIsBright) {
  TmuxSession tmux(OnUsersScreen(Program));
  OpenEditor(tmux);
  TypeIntoField(tmux, "TWYNE a");
  LeaveForTheQuestion(tmux, "Enter");
  const std::vector<std::string> styled = CaptureStyledRows(tmux);
  EXPECT_NE(styled[1].find("\x1b[1mThe \"command line\" contains:"), std::string::npos) << styled[1];
  EXPECT_EQ(styled[2].find("\x1b[0m"), std::string::npos) << "still bright: " << styled[2];
  EXPECT_EQ(styled[3].find("\x1b[0m"), std::string::npos) << "still bright: " << styled[3];
  SendKeys(tmux, {"n"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// Inside a long text the strip covers the box's top rows; RETURN gives the
// description back as it was, and the line lasts to the closing question.
TEST_F(EditorOnRealTerminal, F10InsideAnExtendedDescriptionAndBack) {
  TmuxSession tmux(OnUsersScreen(Program));
  ASSERT_TRUE(EnterHelp(tmux));
  SendKeys(tmux, {"7"});  // Examples & Hints
  SteadyRows(tmux);
  SendKeys(tmux, {"Enter"});
  ASSERT_TRUE(WaitForText(tmux, "ESCAPE/RETURN quits", 5));
  SendKeys(tmux, {"PgDn"});
  ASSERT_TRUE(WaitForText(tmux, "Page 2 of", 5));
  const std::vector<std::string> before = SteadyRows(tmux);
  SendKeys(tmux, {"F10"});
  ASSERT_TRUE(WaitForText(tmux, "ESCAPE quits without saving, RETURN or F10 saves and exits", 5));
  EXPECT_EQ(SteadyRows(tmux)[24].find("ESCAPE/RETURN quits"), std::string::npos) << "the hint line makes way";
  TypeIntoField(tmux, "TWYNE a");
  SendKeys(tmux, {"Enter"});
  ASSERT_TRUE(WaitForText(tmux, "ESCAPE/RETURN quits", 5));
  EXPECT_EQ(SteadyRows(tmux), before);
  LeaveForTheQuestion(tmux, "Escape");
  EXPECT_EQ(SteadyRows(tmux)[2], "TWYNE a");
  SendKeys(tmux, {"n"});
  EXPECT_TRUE(WaitForText(tmux, "exit status 0"));
}

// tmux's paste-buffer -p brackets the paste because the editor asked for
// it: the whole text goes in, its line end left out, its '─' a character
// (not F10), its '€' refused.
TEST_F(EditorOnRealTerminal, APasteGoesInWholeAndALineEndDoesNotEndTheEdit) {
  TmuxSession tmux(OnUsersScreen(Program));
  OpenEditor(tmux);
  PasteText(tmux, "TWYNE list─1 list2\n/K €x");
  ASSERT_TRUE(WaitForText(tmux, "TWYNE list─1 list2/K x" + Dot, 5));
  EXPECT_TRUE(WaitForText(tmux, "ESCAPE quits without saving", 1)) << "the editor is still open";
  LeaveForTheQuestion(tmux, "Enter");
  EXPECT_EQ(SteadyRows(tmux)[2], "TWYNE list─1 list2/K x");
  SendKeys(tmux, {"y"});
  EXPECT_TRUE(WaitForText(tmux, "Pretend TWYNELIST Professional just ran!"));
}

}  // namespace
