/*
 * Checks key reading, questions, waits and message boxes against a HeadlessConsole, whose terminal
 * records console lines, bells and a simulated clock and serves keys queued by Type, Press or
 * timedKeys. Each test makes its own HeadlessConsole, and the free functions read keys from its
 * queue and advance its clock instead of sleeping. The MessageBoxes fixture fills the screen model
 * first, so each box test can check that the cells are put back once the box goes. The startup
 * tests check the recorded console facts and when colour is chosen.
 */
#include <gtest/gtest.h>

#include "console/console_services.h"
#include "console/colour_display.h"
#include "console/headless_terminal.h"

namespace {
// KeysOf with a string holds each character's code; a set holding Key::None together with another
// key is not the any-key set.
TEST(KeySets, AnyKeyIsTheSetOfCodeZeroAlone) {
  EXPECT_TRUE(IsAnyKeySet(AnyKeySet()));
  EXPECT_FALSE(IsAnyKeySet(KeysOf("Y")));
  EXPECT_FALSE(IsAnyKeySet(KeysOf({Key::None, Key::F1})));
  EXPECT_TRUE(KeysOf("PF").test('F'));
}

// x is refused, beeps and is echoed, then y is echoed over it and returned upper-cased; the column
// stays 6, the prompt's length, so each echo is stepped back over.
TEST(ReadValidKey, EchoesEveryKeyBeepsAtWrongOnesAndReturnsUpperCase) {
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  t.ConsoleWrite("Sure? ", false);
  Type(t, "xy");
  EXPECT_EQ(ReadValidKey(KeysOf("Y"), true, true), 'Y');
  EXPECT_EQ(t.bells, 1);
  EXPECT_EQ(t.consoleLines.back(), "Sure? y") << "the last key stays visible at one place";
  EXPECT_EQ(t.consoleColumn, 6);
}

// x is refused before Escape arrives, yet with the third argument false no bell rings.
TEST(ReadValidKey, EscapeIsAlwaysAcceptedAndEchoesABlank) {
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  Type(t, "x");
  Press(t, {Key::Escape});
  EXPECT_EQ(ReadValidKey(KeysOf("Y"), true, false), Key::Escape);
  EXPECT_EQ(t.bells, 0);
  EXPECT_EQ(t.consoleLines.back(), " ");
}

// With echo off the console keeps its single empty line.
TEST(ReadValidKey, WithoutEchoNothingIsWrittenAndAnyKeyTakesEverything) {
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  Press(t, {Key::F7});
  EXPECT_EQ(ReadValidKey(AnyKeySet(), false, true), Key::F7);
  EXPECT_EQ(t.consoleLines, std::vector<std::string>{""});
  EXPECT_EQ(t.bells, 0);
}

TEST(ReadValidKey, EchoClearsTheRestOfTheConsoleLine) {
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  // The backspaces put the column back after ab, so the echoed n must erase old up to the line's
  // end.
  t.ConsoleWrite("ab old\b\b\b\b", false);
  Type(t, "n");
  ReadValidKey(KeysOf("N"), true, false);
  EXPECT_EQ(t.consoleLines.back(), "abn");
}

TEST(AskYesNo, ShowsTheQuestionAndTheKeyTyped) {
  // Each answer follows a refused q; lower case is taken like upper, and Escape counts as No.
  const std::pair<const char*, bool> answers[] = {{"y", true}, {"Y", true}, {"n", false}, {"\x1B", false}};
  for (auto [typed, yes] : answers) {
    HeadlessConsole console;
    HeadlessTerminal& t = console.terminal;
    Type(t, std::string("q") + typed);
    EXPECT_EQ(AskYesNo("Do you want to run TWYNE", true), yes) << typed;
    const std::string shown = typed[0] == '\x1B' ? " " : typed;
    // The question gets a question mark and (Y/N) appended, and answering moves on to a new empty
    // line.
    EXPECT_EQ(t.consoleLines, (std::vector<std::string>{"Do you want to run TWYNE? (Y/N) " + shown, ""}));
    EXPECT_EQ(t.bells, 1) << "q beeps";
  }
}

// An empty question writes nothing, not even (Y/N), and with the second argument false the refused
// a rings no bell.
TEST(AskYesNo, AnEmptyQuestionShowsNothingAndStillWaits) {
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  Type(t, "ay");
  EXPECT_TRUE(AskYesNo("", false));
  EXPECT_EQ(t.consoleLines, std::vector<std::string>{""});
  EXPECT_EQ(t.bells, 0);
}

// 5 ms is less than one step of ten and leaves the clock at 0; the key due at 1730 stops the 1000
// ms wait begun at 1500 as soon as it arrives, without being read.
TEST(WaitForKey, PausesInStepsOfTenAndStopsAtAWaitingKey) {
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  WaitForKey(5);
  EXPECT_EQ(t.clock, 0);
  WaitForKey(1500);
  EXPECT_EQ(t.clock, 1500);
  t.timedKeys.push_back({1730, 'k'});
  WaitForKey(1000);
  EXPECT_EQ(t.clock, 1730);
  EXPECT_EQ(t.keys.size(), 1u) << "the key is left waiting";
}

TEST(Delay, IsMultipliedByTheDelayFactor) {
  HeadlessConsole console;
  // DelayFactor is a global: 200 ms times 3 moves the clock to 600.
  DelayFactor = 3;
  Delay(200);
  EXPECT_EQ(console.terminal.clock, 600);
}

class MessageBoxes : public ::testing::Test {
 protected:
  HeadlessConsole console;
  HeadlessTerminal& t = console.terminal;
  decltype(Screen::cells) before;
  void SetUp() override {
    // Row y gets 80 copies of 'a'+y in attribute 7, so row 12 is m's, 13 n's, 14 o's and 18 s's,
    // the letters seen around the boxes below.
    for (int y = 1; y <= ScreenHeight; ++y) WriteAt(1, y, 7, 0, std::string(80, static_cast<char>('a' + y)));
    before = TheScreen().cells;
  }
};

// What was shown while the message waited is the last presented frame; the
// screen model itself is already restored.
TEST_F(MessageBoxes, BoxedMessageShowsInAWindowAndReturnsTheKey) {
  Type(t, "zp");
  // z is refused and p taken as P; the frame starts at column 14, row 12, and is the text's 18
  // characters plus a border on each side.
  EXPECT_EQ(MessageBox(14, 12, 15, 1, 2, true, KeysOf("PF"), " Printer or File? "), 'P');
  EXPECT_EQ(Row(t, 12).substr(12, 22), "m\xC9" + std::string(18, '\xCD') + "\xBBm");
  EXPECT_EQ(Row(t, 13).substr(12, 22), "n\xBA Printer or File? \xBAn");
  EXPECT_EQ(Row(t, 14).substr(12, 22), "o\xC8" + std::string(18, '\xCD') + "\xBCo");
  // 0x1F is background 1 in the high four bits and foreground 15 in the low four.
  EXPECT_EQ(AttrAt(t, 16, 13), 0x1F);
  EXPECT_EQ(t.bells, 1) << "a direct call beeps at the wrong key only";
  EXPECT_EQ(TheScreen().cells, before);
}

TEST_F(MessageBoxes, BareMessageWritesOnTheScreenAndPutsTheCellsBack) {
  Type(t, "a");
  // Without the box flag the text alone is written from column 3 of row 18, over that row's s's.
  EXPECT_EQ(MessageBox(3, 18, 15, 1, 0, false, KeysOf("OAN"), "name"), 'A');
  EXPECT_EQ(Row(t, 18).substr(0, 8), "ssnamess");
  EXPECT_EQ(AttrAt(t, 3, 18), 0x1F);
  EXPECT_EQ(TheScreen().cells, before);
}

TEST_F(MessageBoxes, TimedMessageStaysForItsTimeBeepsOnceAndReadsNothing) {
  // A timed box reads no key: it waits its 1500 ms on the clock, beeps once as it appears, and
  // leaves MessageTimeout at -1.
  TimedMessageBox(35, 12, 15, 1, 2, 1500, true, " Beep on ");
  EXPECT_EQ(t.clock, 1500);
  EXPECT_EQ(t.bells, 1);
  EXPECT_EQ(Row(t, 13).substr(35, 9), " Beep on ");
  EXPECT_EQ(TheScreen().cells, before);
  EXPECT_EQ(TheConsoleState.MessageTimeout, -1);
}

TEST_F(MessageBoxes, AKeyEndsATimedMessageEarlyAndStaysWaiting) {
  // The key due at 300 ms ends the 700 ms wait early and stays queued for GetKey; with the beep
  // off no bell rings.
  t.timedKeys.push_back({300, 'x'});
  TimedMessageBox(35, 12, 15, 1, 2, 700, false, " Beep off ");
  EXPECT_EQ(t.clock, 300);
  EXPECT_EQ(t.bells, 0);
  EXPECT_EQ(GetKey(), 'x');
}

TEST_F(MessageBoxes, ATimedMessageOfZeroWaitsForAnyKeyAndDropsIt) {
  // A time of 0 has no limit: the clock runs to the key at 5000, and that key is taken from the
  // queue.
  t.timedKeys.push_back({5000, Key::F9});
  TimedMessageBox(20, 12, 15, 4, 2, 0, true, " Output error.  Press any key to abort. ");
  EXPECT_EQ(t.clock, 5000);
  EXPECT_EQ(t.bells, 1) << "one beep as it is shown, none for the key";
  EXPECT_TRUE(t.keys.empty());
  EXPECT_EQ(TheScreen().cells, before);
}

TEST(HeadlessTerminal, ReadingWithNoKeyQueuedFailsInsteadOfWaiting) {
  HeadlessConsole console;
  // An empty queue throws, so a test that reads too far fails instead of hanging.
  EXPECT_THROW(GetKey(), std::runtime_error);
}

TEST(ConsoleStartup, RecordsTheStartFacts) {
  HeadlessConsole console;
  const ConsoleState& s = TheConsoleState;
  EXPECT_EQ(s.DosMajorVersion, 7);
  EXPECT_EQ(s.ProgramPath.front(), '/');
  EXPECT_EQ(s.StartForeground, 7);
  EXPECT_EQ(s.StartBackground, 0);
  EXPECT_EQ(s.NormalCursorShape, CursorShape::Underline);
  EXPECT_EQ(s.StartCursorShape, CursorShape::Default);
  EXPECT_EQ(s.MessageTimeout, -1);
  EXPECT_EQ(DelayFactor, 1);
}

TEST(ConsoleStartup, ColourDisplayNeedsEightColoursAndNoNoColor) {
  struct Case { int colours; const char* noColour; bool colour; };
  // Colour comes at 8 or 256 colours with NO_COLOR unset or empty; a non-empty NO_COLOR, or fewer
  // than eight colours, turns it off.
  const Case cases[] = {{256, nullptr, true}, {8, "", true}, {16, "1", false}, {2, nullptr, false}, {0, nullptr, false}};
  for (const Case& c : cases)
    EXPECT_EQ(ColourDisplayWanted(c.colours, c.noColour), c.colour) << c.colours << " colours";
}
}  // namespace
