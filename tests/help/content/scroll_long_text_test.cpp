// The long-text pager: where each key moves the window, and what it shows.
#include "help/content/scroll_long_text.h"

#include <gtest/gtest.h>

#include "../session/session_fixture.h"
#include "help/session/help_session.h"
#include "help/content/long_texts.h"

namespace {

struct ScrollCase {
  int topic;
  int first;
  KeyCode key;
  int after;  // the same as first when the key is refused
};

const ScrollCase ScrollCases[] = {
    {8, 1, Key::PgDn, 15},   {8, 15, Key::PgUp, 1},   {8, 10, Key::PgUp, 1},   {8, 10, Key::PgDn, 15},
    {8, 15, Key::Down, 15},  {8, 15, Key::PgDn, 15},  {8, 1, Key::PgUp, 1},    {8, 1, Key::Up, 1},
    {8, 7, Key::Down, 8},    {8, 7, Key::Up, 6},      {8, 7, Key::End, 15},    {8, 7, Key::Home, 1},
    {25, 1, Key::PgDn, 24},  {25, 24, Key::PgDn, 47}, {25, 47, Key::PgDn, 70}, {25, 70, Key::PgDn, 93},
    {25, 93, Key::PgDn, 116}, {25, 100, Key::PgDn, 116}, {25, 116, Key::PgDn, 116}, {25, 30, Key::PgUp, 7},
    {25, 20, Key::PgUp, 1},  {25, 116, Key::End, 116}, {25, 1, Key::Home, 1},  {26, 1, Key::End, 70},
    {26, 47, Key::PgDn, 70}, {26, 69, Key::Down, 70}, {26, 70, Key::Down, 70}, {26, 5, 'x', 5},
};

TEST(LongTextScroll, MovesByLineOrPageAndStopsAtTheEnds) {
  for (const ScrollCase& c : ScrollCases) {
    EXPECT_EQ(ScrolledFirstLine(c.topic, c.first, c.key), c.after)
        << "topic " << c.topic << " from " << c.first << " key " << int(c.key);
  }
}

struct ScrollKeyCase {
  bool commandEntryAllowed;
  std::vector<KeyCode> keys;  // the last one leaves
  int bells;
};

const ScrollKeyCase ScrollKeyCases[] = {
    {true, {Key::Return}, 0},
    {true, {'x', Key::F7, Key::Escape}, 2},
    {true, {Key::Home, Key::Up, Key::PgUp, Key::Escape}, 3},           // at the first line
    {true, {Key::End, Key::Down, Key::PgDn, Key::End, Key::Escape}, 3},  // at the last
    {true, {Key::F3, 'x', Key::Escape}, 0},                             // silent with the sound off
    {true, {Key::F4, ' ', Key::F5, ' ', Key::Escape}, 2},               // refused, with a beep each
    // ESCAPE answers the printer-or-file question, then leaves the editor.
    {true, {Key::F6, Key::Escape, Key::F10, Key::Escape, Key::F2, Key::F2, Key::F1, 'x', Key::Escape}, 0},
    {false, {Key::F1, ' ', Key::F10, ' ', Key::Escape}, 2},
};

using LongTextPager = SessionTest;

TEST_F(LongTextPager, AnswersEveryKeyOfItsTable) {
  for (const ScrollKeyCase& c : ScrollKeyCases) {
    SoundOn = true;
    terminal.bells = 0;
    terminal.timedKeys.clear();
    terminal.framesAtKeyReads.clear();
    for (KeyCode key : c.keys) Arrive({key});
    ScrollLongText(26, c.commandEntryAllowed, true, commandLine);
    EXPECT_EQ(terminal.bells, c.bells) << "first key " << int(c.keys.front());
    EXPECT_EQ(terminal.framesAtKeyReads.size(), c.keys.size()) << "first key " << int(c.keys.front());
  }
}

std::string Shown(int topic, int n) { return std::string(LongTextLineText(topic, n)); }

TEST_F(LongTextPager, ShowsTheWindowWithItsPageDigitAndMarkers) {
  Arrive({Key::PgDn, Key::End, Key::Down, Key::Escape});
  ScrollLongText(25, true, true, commandLine);
  const auto& frames = terminal.framesAtKeyReads;
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(Picture(frames[0], 1, 14, 1), "+-Page 1 of 6-");
  EXPECT_EQ(Picture(frames[0], 31, 48, 1), "Examples and Hints");
  EXPECT_EQ(Picture(frames[0], 3, 78, 2), Shown(25, 1));
  EXPECT_EQ(Picture(frames[0], 3, 78, 24), Shown(25, 23));
  EXPECT_EQ(Picture(frames[0], 73, 80, 25), "\x19-PgDn-+");
  EXPECT_EQ(Picture(frames[0], 10, 70, 25), "-F1, F2, F3, F10 active, F6 prints above, ESCAPE/RETURN quits");
  EXPECT_EQ(Picture(frames[1], 1, 14, 1), "+-Page 2 of 6-");
  EXPECT_EQ(Picture(frames[1], 3, 78, 2), Shown(25, 24));
  EXPECT_EQ(Picture(frames[1], 73, 80, 1), "\x18-PgUp-+");
  EXPECT_EQ(Picture(frames[2], 1, 14, 1), "+-Page 6 of 6-");
  EXPECT_EQ(Picture(frames[2], 3, 78, 24), Shown(25, 138));
  EXPECT_EQ(Picture(frames[2], 73, 80, 25), "-------+");
  EXPECT_EQ(terminal.bells, 1);  // Down at the end
}

TEST_F(LongTextPager, FieldPriorityKeepsTheLowerBoxBelowItsWindow) {
  Arrive({Key::PgDn, Key::Return});
  ScrollLongText(8, true, true, commandLine);
  const auto& frames = terminal.framesAtKeyReads;
  EXPECT_EQ(Picture(frames[0], 1, 14, 3), "+-Page 1 of 2-");
  EXPECT_EQ(Picture(frames[0], 3, 78, 4), Shown(8, 1));
  EXPECT_EQ(Picture(frames[0], 3, 78, 17), Shown(8, 14));
  EXPECT_EQ(Picture(frames[0], 9, 72, 19), std::string(64, '-'));
  EXPECT_EQ(Picture(frames[1], 1, 14, 3), "+-Page 2 of 2-");
  EXPECT_EQ(Picture(frames[1], 3, 78, 17), Shown(8, 28));
}

// Each key is answered by one frame: the terminal sends what changed at once.
TEST_F(LongTextPager, EachKeyIsAnsweredInOneFrame) {
  Arrive({Key::PgDn, Key::Down, Key::End, Key::Escape});
  const int before = terminal.presents;
  ScrollLongText(26, true, true, commandLine);
  EXPECT_EQ(terminal.presents - before, 4);
}

}  // namespace
