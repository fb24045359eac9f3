// The welcome line and the start-up editor help page, on the virtual clock.
#include "help/session/welcome_screen.h"

#include <gtest/gtest.h>

#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/session/help_main_loop.h"
#include "session_fixture.h"

namespace {

using Welcome = SessionTest;

TEST_F(Welcome, GreetsWithTheStartUpPageAndAKeyEntersHelp) {
  Arrive({' ', Key::Escape});
  HelpMainLoop(session);
  const auto& frames = terminal.framesAtKeyReads;
  ASSERT_EQ(frames.size(), 2u);
  const Screen& page = frames[0];
  EXPECT_EQ(Picture(page, 2, 79, 1), ContentText::Welcome);
  EXPECT_EQ(CellAt(page, 2, 1).attr, Attribute(TheColourScheme.titleForeground, TheColourScheme.titleBackground));
  EXPECT_EQ(Picture(page, 27, 53, 3), "Entering Commands from Help");
  EXPECT_EQ(Picture(page, 10, 71, 25), ContentText::StartUpHint);
  const Screen& help = frames[1];
  EXPECT_EQ(Picture(help, 9, 71, 3), ContentText::SyntaxLine);
  EXPECT_EQ(Picture(help, 3, 21, 12), " Overview          ");
  EXPECT_EQ(CellAt(help, 3, 12).attr,
            Attribute(TheColourScheme.helpMenuHighlight, TheColourScheme.helpMenuSelectionBar));
}

struct TypeAheadCase {
  std::int64_t keyAt;  // virtual milliseconds after the start
  bool pageShown;
};

// The key waiting after the pause skips the page and is dropped; one that
// comes later ends the page. Either way it does not reach the menu.
const TypeAheadCase TypeAheadCases[] = {{150, false}, {199, false}, {400, true}};

TEST_F(Welcome, AKeyTypedAheadSkipsThePageAndIsDropped) {
  for (const TypeAheadCase& c : TypeAheadCases) {
    terminal.clock = 0;
    terminal.framesAtKeyReads.clear();
    terminal.timedKeys = {{c.keyAt, 'k'}, {2000, Key::Escape}};
    HelpMainLoop(session);
    const auto& frames = terminal.framesAtKeyReads;
    ASSERT_EQ(frames.size(), c.pageShown ? 2u : 1u) << c.keyAt;
    EXPECT_EQ(Picture(frames.back(), 9, 71, 3), ContentText::SyntaxLine) << c.keyAt;
    EXPECT_EQ(session.currentTopic, 1) << c.keyAt;
  }
}

TEST_F(Welcome, TheFunctionKeysLeaveThePageShown) {
  // ESCAPE after F6 answers the printer-or-file question; after F10 it
  // leaves the command-line editor.
  Arrive({Key::F3, Key::F4, ' ', Key::F5, ' ', Key::F6, Key::Escape, Key::F10, Key::Escape, 'x', Key::Escape});
  HelpMainLoop(session);
  const auto& frames = terminal.framesAtKeyReads;
  ASSERT_EQ(frames.size(), 11u);
  for (int i : {1, 3, 5, 6, 7, 9}) EXPECT_EQ(Picture(frames[i], 2, 79, 1), ContentText::Welcome) << "key read " << i;
  EXPECT_EQ(Picture(frames[2], 6, 47, 13), " F4 can set colors only at the main menu. ");
  EXPECT_EQ(Picture(frames[4], 3, 50, 13), " F5 can print all topics only at the main menu. ");
  EXPECT_FALSE(SoundOn);
  EXPECT_EQ(terminal.bells, 0);
  EXPECT_EQ(Picture(frames[10], 9, 71, 3), ContentText::SyntaxLine);
}

TEST_F(Welcome, WithoutCommandEntryTheHintSaysF1AndF10AreDisabled) {
  session.commandEntryAllowed = false;
  Arrive({Key::F1, ' ', 'x', Key::Escape});
  HelpMainLoop(session);
  const auto& frames = terminal.framesAtKeyReads;
  EXPECT_EQ(Picture(frames[0], 3, 78, 25),
            "F1, F10 disabled---F2, F3 active, F6 prints above, any other key enters Help");
  EXPECT_EQ(Picture(frames[1], 3, 50, 13), " To use F1/F10, restart without any parameters. ");
  EXPECT_EQ(Picture(frames[2], 2, 79, 1), ContentText::Welcome);
}

}  // namespace
