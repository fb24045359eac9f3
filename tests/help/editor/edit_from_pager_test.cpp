// F10 inside either pager: the markers and the hint line make way for the
// command-line editor and come back when it ends.
#include "help/content/edit_from_pager.h"

#include <gtest/gtest.h>

#include <functional>

#include "../session/session_fixture.h"
#include "help/content/scroll_long_text.h"
#include "help/content/show_page.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/session/help_main_loop.h"
#include "help/session/help_screen.h"

namespace {

constexpr std::string_view TestLines[] = {"first line", "second line", "third line"};
const PageText TestPage{"Test Page", TestLines};

struct PagerCase {
  const char* what;
  std::vector<KeyCode> keysBeforeF10;
  std::function<void(std::string& commandLine)> show;
  int bottomRow;
  int topRow;  // its markers are checked while the strip leaves it visible
};

void ShowSinglePage(std::string& commandLine) {
  std::uint8_t page = 0;
  KeyCode result = 0;
  ShowPage(TestPage, true, true, page, 0, 3, 11, result, commandLine);
}

// A page sequence's box is drawn by its caller.
void ShowMiddlePage(std::string& commandLine) {
  FillBox(1, 3, 80, 18, TheColourScheme.popUpBoxBorder, TheColourScheme.popUpBoxTextBackground, 1);
  std::uint8_t page = 2;
  KeyCode result = 0;
  ShowPage(TestPage, true, true, page, 3, 3, 18, result, commandLine);
}

const PagerCase PagerCases[] = {
    {"single page", {}, ShowSinglePage, 11, 3},
    {"page 2 of 3", {}, ShowMiddlePage, 18, 3},
    {"long text", {Key::PgDn}, [](std::string& line) { ScrollLongText(25, true, true, line); }, 25, 0},
};

using EditFromPagerTest = SessionTest;

TEST_F(EditFromPagerTest, TheEditorOpensOverThePagerWhichComesBackAsItWas) {
  for (const PagerCase& c : PagerCases) {
    commandLine = "TWYNE";
    terminal.timedKeys.clear();
    terminal.framesAtKeyReads.clear();
    DrawHelpScreen(session);
    for (KeyCode key : c.keysBeforeF10) Arrive({key});
    Arrive({Key::F10, ' ', 'a', Key::Return, Key::Escape});
    c.show(commandLine);
    const std::size_t atF10 = c.keysBeforeF10.size();
    const auto& frames = terminal.framesAtKeyReads;
    ASSERT_EQ(frames.size(), atF10 + 5) << c.what;
    const Screen& editing = frames[atF10 + 3];
    EXPECT_EQ(Picture(editing, 1, 9, 2), "TWYNE a\xfa\xfa") << c.what;
    EXPECT_EQ(Picture(editing, 10, 78, c.bottomRow), std::string(69, '-')) << c.what << ": hint line and marker";
    if (c.topRow) {
      EXPECT_EQ(Picture(editing, 73, 78, c.topRow), "------") << c.what << ": marker";
    }
    EXPECT_EQ(Picture(editing, 25), "+" + std::string(78, '-') + "+") << c.what << ": the lower box's labels";
    for (int y = 1; y <= 25; ++y)
      EXPECT_EQ(Picture(frames[atF10 + 4], y), Picture(frames[atF10], y)) << c.what << ", row " << y;
    EXPECT_EQ(frames[atF10 + 4].cells, frames[atF10].cells) << c.what << ": colours";
    EXPECT_EQ(commandLine, "TWYNE a") << c.what;
  }
}

// The start-up page rewrites its own hint line on every pass, over the one
// the editor puts back.
TEST_F(EditFromPagerTest, TheStartUpPageComesBackWithItsOwnHint) {
  Arrive({Key::F10, 'a', Key::Return, ' ', Key::Escape});
  HelpMainLoop(session);
  const auto& frames = terminal.framesAtKeyReads;
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(Picture(frames[3], 25), Picture(frames[0], 25));
  EXPECT_EQ(frames[3].cells, frames[0].cells);
  EXPECT_EQ(commandLine, "a");
}

}  // namespace
