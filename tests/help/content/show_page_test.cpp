// The pager of one page: its key table for single pages and page sequences,
// the key-hint line and the page markers.
#include "help/content/show_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "../session/session_fixture.h"
#include "console/toolkit.h"
#include "help/content/pager_frame.h"
#include "help/session/help_session.h"

namespace {

constexpr std::string_view TestLines[] = {"first line", "second line", "third line"};
const PageText TestPage{"Test Page", TestLines};

struct PageKeyCase {
  bool commandEntryAllowed;
  std::uint8_t page;  // 0: a single page; else of 3
  std::vector<KeyCode> keys;
  KeyCode result;
  std::uint8_t pageAfter;
  int bells;
};

const PageKeyCase PageKeyCases[] = {
    // A single page ends silently on any key but the function keys.
    {true, 0, {Key::PgDn}, Key::PgDn, 0, 0},
    {true, 0, {'x'}, 'x', 0, 0},
    {true, 0, {Key::Up}, Key::Up, 0, 0},
    {true, 0, {Key::Return}, Key::Return, 0, 0},
    {true, 0, {Key::Escape}, Key::Escape, 0, 0},
    {true, 0, {Key::F3, 'x'}, 'x', 0, 0},                           // " Beep off " is silent
    {true, 0, {Key::F4, ' ', Key::Escape}, Key::Escape, 0, 1},      // refused, with a beep
    {true, 0, {Key::F5, ' ', Key::Escape}, Key::Escape, 0, 1},
    {true, 0, {Key::F6, Key::Escape, Key::Escape}, Key::Escape, 0, 0},  // ESCAPE: no printer or file
    {true, 0, {Key::F10, Key::Escape, Key::Escape}, Key::Escape, 0, 0},  // the first ESCAPE leaves the editor
    {false, 0, {Key::F1, ' ', Key::Escape}, Key::Escape, 0, 1},
    {false, 0, {Key::F10, ' ', Key::Escape}, Key::Escape, 0, 1},
    // A sequence returns on every page change and beeps at refused keys.
    {true, 1, {Key::PgDn}, Key::PgDn, 2, 0},
    {true, 1, {Key::End}, Key::End, 3, 0},
    {true, 1, {Key::PgUp, Key::Escape}, Key::Escape, 1, 1},
    {true, 1, {Key::Home, 'x', Key::Down, Key::Return}, Key::Return, 1, 3},
    {true, 3, {Key::PgDn, Key::End, Key::Escape}, Key::Escape, 3, 2},
    {true, 3, {Key::PgUp}, Key::PgUp, 2, 0},
    {true, 3, {Key::Home}, Key::Home, 1, 0},
    {true, 2, {Key::F3, Key::F3, Key::PgDn}, Key::PgDn, 3, 1},     // " Beep on " beeps
    {true, 1, {Key::F3, Key::PgUp, Key::Escape}, Key::Escape, 1, 0},  // silent with the sound off
};

using Pager = SessionTest;

TEST_F(Pager, AnswersEveryKeyOfItsTable) {
  for (const PageKeyCase& c : PageKeyCases) {
    SoundOn = true;
    terminal.bells = 0;
    terminal.timedKeys.clear();
    terminal.framesAtKeyReads.clear();
    for (KeyCode key : c.keys) Arrive({key});
    std::uint8_t page = c.page;
    KeyCode result = 0;
    ShowPage(TestPage, c.commandEntryAllowed, true, page, c.page ? 3 : 0, 3, 11, result, commandLine);
    const int first = c.keys.front();
    EXPECT_EQ(result, c.result) << "page " << int(c.page) << ", first key " << first;
    EXPECT_EQ(page, c.pageAfter) << "page " << int(c.page) << ", first key " << first;
    EXPECT_EQ(terminal.bells, c.bells) << "page " << int(c.page) << ", first key " << first;
    EXPECT_EQ(terminal.framesAtKeyReads.size(), c.keys.size()) << "page " << int(c.page) << ", first key " << first;
  }
}

TEST_F(Pager, DrawsASinglePageInItsOwnBoxAboveTheLowerBox) {
  Arrive({Key::Escape});
  std::uint8_t page = 0;
  KeyCode result = 0;
  ShowPage(TestPage, true, true, page, 0, 3, 11, result, commandLine);
  const Screen& shown = terminal.framesAtKeyReads.back();
  EXPECT_EQ(Picture(shown, 3), "+----------------------------------Test Page-----------------------------------+");
  EXPECT_EQ(Picture(shown, 4), "| first line                                                                   |");
  EXPECT_EQ(Picture(shown, 6), "| third line                                                                   |");
  EXPECT_EQ(Picture(shown, 11),
            "+--------" "-F1, F2, F3, F10 active, F6 prints above, any other key quits" "---------+");
  EXPECT_EQ(Picture(shown, 9, 72, 19), std::string(64, '-'));
}

TEST_F(Pager, APageOfASequenceNamesItsPlaceAndMarksTheOtherPages) {
  Arrive({Key::Escape});
  std::uint8_t page = 2;
  KeyCode result = 0;
  FillBox(1, 3, 80, 18, 7, 0, 1);
  ShowPage(TestPage, true, true, page, 3, 7, 18, result, commandLine);
  const Screen& shown = terminal.framesAtKeyReads.back();
  EXPECT_EQ(Picture(shown, 1, 14, 3), "+-Page 2 of 3-");
  EXPECT_EQ(Picture(shown, 36, 44, 3), "Test Page");
  EXPECT_EQ(Picture(shown, 72, 80, 3), "---PgUp-+");
  EXPECT_EQ(Picture(shown, 1, 80, 18),
            "+--------" "-F1, F2, F3, F10 active, F6 prints above, ESCAPE/RETURN quits" "----PgDn-+");
}

struct HintCase {
  bool commandEntryAllowed, editorHelpOpen, quickGuideOpen, singlePage;
  std::string_view keys;
};

const HintCase HintCases[] = {
    {true, false, false, true, "F1, F2, F3, F10"},
    {true, false, true, true, "F1, F3, F10"},
    {true, true, false, false, "F2, F3, F10"},
    {true, true, true, true, "F3, F10"},
    {false, false, false, true, "F2 and F3"},
    {false, false, true, false, "F3 is"},
};

TEST(KeyHintLine, NamesTheKeysThatWorkInTheBox) {
  for (const HintCase& c : HintCases) {
    EditorHelpOpen = c.editorHelpOpen;
    QuickGuideOpen = c.quickGuideOpen;
    const std::string end = c.singlePage ? " active, F6 prints above, any other key quits"
                                         : " active, F6 prints above, ESCAPE/RETURN quits";
    EXPECT_EQ(KeyHintText(c.commandEntryAllowed, c.singlePage), "\xC4" + std::string(c.keys) + end);
  }
  EditorHelpOpen = QuickGuideOpen = false;
}

struct MarkerCase {
  int position, lastPosition;
  bool withArrows;
  std::string top, bottom;  // columns 73 to 78
};

const MarkerCase MarkerCases[] = {
    {1, 1, true, "------", "------"},
    {1, 3, false, "------", "--PgDn"},
    {2, 3, true, "\x18-PgUp", "\x19-PgDn"},
    {3, 3, false, "--PgUp", "------"},
};

TEST_F(Pager, PageMarkersShowWhereThePageKeysLead) {
  for (const MarkerCase& c : MarkerCases) {
    FillBox(1, 3, 80, 18, 7, 0, 1);
    DrawPageMarkers(18, 3, c.position, c.lastPosition, c.withArrows);
    EXPECT_EQ(Picture(TheScreen(), 73, 78, 3), c.top) << c.position << " of " << c.lastPosition;
    EXPECT_EQ(Picture(TheScreen(), 73, 78, 18), c.bottom) << c.position << " of " << c.lastPosition;
  }
}

}  // namespace
