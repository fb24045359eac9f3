// F10 at the menu, and the command line's road to the host.
#include "help/editor/command_line_editor.h"

#include <gtest/gtest.h>

#include <string_view>

#include "../session/session_fixture.h"
#include "help/session/run_help.h"

namespace {

struct CommandLineAtTheMenu : SessionTest {
  // Adds ArriveText, which queues each character of a string as a separate key so typed text can
  // sit among function keys.
  void ArriveText(std::string_view text) {
    for (char c : text) Arrive({static_cast<KeyCode>(c)});
  }
};

// Returns row 2, where the command-line field sits, with each empty-cell byte '\xfa' turned into
// '.' so expected rows can be written in dots.
std::string FieldRow(const Screen& frame) {
  std::string row = Picture(frame, 2);
  for (char& c : row)
    if (c == '\xfa') c = '.';
  return row;
}

TEST_F(CommandLineAtTheMenu, TheStripOpensOverTheHelpScreenAndLeavesItAsItWas) {
  Arrive({Key::Down, Key::F10});
  ArriveText("TWYNE a b /K");
  Arrive({Key::Return, Key::Down});
  RunLoop({});
  const auto& frames = terminal.framesAtKeyReads;
  // Sixteen keys are queued and 17 frames are captured: frames[1] is the menu just before F10,
  // frames[2] is the editor's first read, frames[14] comes after the twelfth character, and
  // frames[15] is back at the menu after RETURN.
  ASSERT_EQ(frames.size(), 17u);
  const Screen& beforeF10 = frames[1];
  const Screen& editing = frames[2];
  EXPECT_EQ(Picture(editing, 1), std::string(11, ' ') + "ESCAPE quits without saving, RETURN or F10 saves and exits" +
                                     std::string(11, ' '));
  EXPECT_EQ(FieldRow(editing), std::string(80, '.'));
  EXPECT_EQ(editing.cursorX, 1);
  EXPECT_EQ(editing.cursorY, 2);
  // The lower box's frame is drawn again: the hints on its borders are gone.
  EXPECT_EQ(Picture(editing, 25), "+" + std::string(78, '-') + "+");
  // While the strip covers rows 1 and 2, rows 3 to 24 must match the screen before F10 cell for
  // cell.
  for (int y = 3; y <= 24; ++y) {
    if (y == 19) continue;  // the lower box's top border: its hints are wiped too
    EXPECT_EQ(Picture(editing, y), Picture(beforeF10, y)) << "row " << y;
  }
  EXPECT_EQ(FieldRow(frames[14]), "TWYNE a b /K" + std::string(68, '.'));
  // After RETURN: the bar where it was, the hints and the mark back.
  EXPECT_EQ(frames[15].cells, beforeF10.cells);
  EXPECT_EQ(commandLine, "TWYNE a b /K");
  EXPECT_EQ(session.currentTopic, 3) << "the menu works on as before";
}

// Frame indices follow the key reads: frames[6] is the first read of the second edit, which starts
// from the saved "abc" with the cursor just past it in column 4, and frames[9] is the first read
// of the third edit, after 'x' was dropped by ESCAPE.
TEST_F(CommandLineAtTheMenu, TheLineLastsForTheSessionAndEscapeKeepsIt) {
  Arrive({Key::F10});
  ArriveText("abc");
  Arrive({Key::Return, Key::F10});
  ArriveText("x");
  Arrive({Key::Escape, Key::F10, Key::Escape});
  RunLoop({});
  const auto& frames = terminal.framesAtKeyReads;
  const Screen& secondEdit = frames[6];
  EXPECT_EQ(FieldRow(secondEdit), "abc" + std::string(77, '.'));
  EXPECT_EQ(secondEdit.cursorX, 4);
  EXPECT_EQ(FieldRow(frames[9]), "abc" + std::string(77, '.')) << "ESCAPE kept the line saved before";
  EXPECT_EQ(commandLine, "abc");
}

// In the first run F1 is refused inside the editor with one beep. In the second run F3 at the menu
// turns the sound off first, so the same refusal is silent.
TEST_F(CommandLineAtTheMenu, RefusedKeysInTheEditorBeepOnlyWithTheSoundOn) {
  RunLoop({Key::F10, Key::F1, Key::Escape});
  EXPECT_EQ(terminal.bells, 1);
  terminal.bells = 0;
  RunLoop({Key::F3, Key::F10, Key::F1, Key::Escape});
  EXPECT_EQ(terminal.bells, 0);
}

// One answer to the run question: the key typed, whether RunHelpSession should report a run, and
// the command line it should leave.
struct RoadCase {
  KeyCode answer;
  bool runs;
  std::string line;
};

// The leading spaces typed before TWYNE are gone from both the shown and the kept line, and the
// trailing space survives in the kept line only. Answering 'n' empties the line. In both cases the
// three console lines of the question are cleared afterwards.
TEST_F(CommandLineAtTheMenu, LeavingHelpAsksWhetherTheBuiltLineShouldRun) {
  for (const RoadCase& c : {RoadCase{'y', true, "TWYNE a b /K "}, RoadCase{'n', false, ""}}) {
    commandLine.clear();  // as the host starts it
    terminal.consoleLines = {""};
    terminal.consoleAtKeyReads.clear();
    TypeAhead();
    Arrive({Key::F10});
    ArriveText("  TWYNE a b /K ");
    Arrive({Key::Return, Key::Escape, c.answer});
    EXPECT_EQ(RunHelpSession("banner", commandLine), c.runs);
    EXPECT_EQ(commandLine, c.line);
    EXPECT_EQ(terminal.consoleAtKeyReads.back(),
              (std::vector<std::string>{"The \"command line\" contains:", "TWYNE a b /K",
                                        "Do you want to run TWYNE? (Y/N) "}));
    EXPECT_EQ(terminal.consoleLines, std::vector<std::string>{""}) << "the question is erased";
  }
}

}  // namespace
