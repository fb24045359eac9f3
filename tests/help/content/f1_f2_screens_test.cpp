// F1 and F2: the editor help and the quick guide, from the menu and from
// inside each other and the pagers, and how they close.
#include <gtest/gtest.h>

#include "../session/session_fixture.h"
#include "frame_rows.h"
#include "help/content/content_texts.h"
#include "help/content/editor_help_screen.h"
#include "help/content/quick_guide_screen.h"
#include "help/session/help_main_loop.h"
#include "help/session/help_session.h"

namespace {

using F1F2Screens = SessionTest;

TEST_F(F1F2Screens, EditorHelpFromTheMenuBringsTheSyntaxLineAlong) {
  RunLoop({Key::F1, 'x'});
  const auto& frames = terminal.framesAtKeyReads;
  const Screen& shown = frames[1];
  EXPECT_EQ(Picture(shown, 9, 71, 1), ContentText::SyntaxLine);
  EXPECT_EQ(Picture(shown, 2), std::string(80, ' '));
  EXPECT_EQ(Picture(shown, 3), FrameRow("Entering Commands from Help"));
  const auto lines = EditorHelpPage().lines;
  EXPECT_EQ(Picture(shown, 2, 79, 4), lines.front());
  EXPECT_EQ(Picture(shown, 2, 79, 24), lines.back());
  EXPECT_EQ(Picture(shown, 25), HintRow("F2, F3, F10"));
  EXPECT_EQ(frames[2].cells, frames[0].cells);
  EXPECT_FALSE(EditorHelpOpen);
}

TEST_F(F1F2Screens, QuickGuideCoversTheWholeScreen) {
  RunLoop({Key::F2, Key::F2});
  const auto& frames = terminal.framesAtKeyReads;
  const Screen& shown = frames[1];
  EXPECT_EQ(Picture(shown, 1), FrameRow("Quick Reference Guide"));
  const auto lines = QuickGuidePage().lines;
  EXPECT_EQ(Picture(shown, 2, 79, 2), lines.front());
  EXPECT_EQ(Picture(shown, 2, 79, 23), lines.back());
  EXPECT_EQ(Picture(shown, 2, 79, 24), std::string(78, ' '));
  EXPECT_EQ(Picture(shown, 25), HintRow("F1, F3, F10"));
  EXPECT_EQ(frames[2].cells, frames[0].cells);  // F2 closed it
  EXPECT_FALSE(QuickGuideOpen);
}

struct NestingCase {
  std::vector<KeyCode> keys;
  // The frames, by key read, that must show the same picture.
  std::vector<std::pair<int, int>> sameFrames;
};

const NestingCase NestingCases[] = {
    // F1 in the F1 screen closes it.
    {{Key::F1, Key::F1}, {{2, 0}}},
    // F2 over F1; F1 there closes only the quick guide; a key then the F1 screen.
    {{Key::F1, Key::F2, Key::F1, 'x'}, {{3, 1}, {4, 0}}},
    // F2 over F1; F2 there closes the quick guide.
    {{Key::F1, Key::F2, Key::F2, 'x'}, {{3, 1}, {4, 0}}},
    // F1 over F2, with the syntax window; a key closes it, F2 the quick guide.
    {{Key::F2, Key::F1, 'x', Key::F2}, {{3, 1}, {4, 0}}},
};

TEST_F(F1F2Screens, F1AndF2CloseTheirOwnKindAndNestOtherwise) {
  for (const NestingCase& c : NestingCases) {
    terminal.timedKeys.clear();
    terminal.framesAtKeyReads.clear();
    for (KeyCode key : c.keys) Arrive({key});
    TypeAhead();
    Arrive({Key::Escape});
    HelpMainLoop(session);
    const auto& frames = terminal.framesAtKeyReads;
    ASSERT_EQ(frames.size(), c.keys.size() + 1) << "first keys " << int(c.keys[0]) << " " << int(c.keys[1]);
    for (auto [a, b] : c.sameFrames) {
      EXPECT_EQ(frames[a].cells, frames[b].cells) << "first keys " << int(c.keys[0]) << " " << int(c.keys[1]);
    }
  }
}

TEST_F(F1F2Screens, EditorHelpOverALongTextOrTheQuickGuideShowsTheSyntaxLine) {
  RunLoop({'7', Key::Return, Key::F1, 'x', Key::Escape});
  const auto& frames = terminal.framesAtKeyReads;
  EXPECT_EQ(Picture(frames[3], 9, 71, 1), ContentText::SyntaxLine);
  EXPECT_EQ(Picture(frames[3], 3), FrameRow("Entering Commands from Help"));
  EXPECT_EQ(frames[4].cells, frames[2].cells);
}

TEST_F(F1F2Screens, WithoutCommandEntryF1IsRefusedEverywhere) {
  session.commandEntryAllowed = false;
  RunLoop({Key::F1, ' ', Key::F2, Key::F1, ' ', 'x', 'y', Key::Return, Key::F1, ' ', Key::F10, ' ', Key::Escape});
  const auto& frames = terminal.framesAtKeyReads;
  const std::string refusal = " To use F1/F10, restart without any parameters. ";
  EXPECT_EQ(Picture(frames[1], 3, 50, 13), refusal);  // at the menu
  EXPECT_EQ(frames[2].cells, frames[0].cells);
  EXPECT_EQ(Picture(frames[3], 25), HintRow("F3 is"));
  EXPECT_EQ(Picture(frames[4], 3, 50, 13), refusal);  // in the quick guide
  EXPECT_EQ(frames[5].cells, frames[3].cells);
  // Topic 24 says why the editor cannot be used, above its page.
  EXPECT_EQ(Picture(frames[8], 7, 74, 1), ContentText::EditorNotAvailable);
  EXPECT_EQ(Picture(frames[8], 25), HintRow("F2 and F3"));
  EXPECT_EQ(Picture(frames[9], 3, 50, 13), refusal);
  EXPECT_EQ(Picture(frames[11], 3, 50, 13), refusal);
  EXPECT_EQ(terminal.bells, 4);
  EXPECT_EQ(frames[13].cells, frames[7].cells);
}

}  // namespace
