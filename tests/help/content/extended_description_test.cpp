// RETURN at the menu: every topic's extended description over the Help
// screen, which comes back exactly as it was.
#include "help/content/show_extended_description.h"

#include <gtest/gtest.h>

#include "../session/session_fixture.h"
#include "frame_rows.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/extended_descriptions.h"
#include "help/session/topic_table.h"

namespace {

using ExtendedDescriptions = SessionTest;

// The topic's first hot key, which selects it at the menu.
KeyCode HotKey(int topic) { return TopicOf(topic).hotKeys[0]; }

// Frame 1 is the Help screen when Return is read, frame 2 the description when Escape is read, and
// frame 3 what is left afterwards; frame 3 must match frame 1 cell for cell.
TEST_F(ExtendedDescriptions, EveryTopicGivesTheHelpScreenBackCellForCell) {
  for (int topic = FirstTopic; topic <= LastTopic; ++topic) {
    terminal.timedKeys.clear();
    terminal.framesAtKeyReads.clear();
    RunLoop({HotKey(topic), Key::Return, Key::Escape});
    const auto& frames = terminal.framesAtKeyReads;
    ASSERT_EQ(frames.size(), 4u) << "topic " << topic;
    EXPECT_NE(frames[2].cells, frames[1].cells) << "topic " << topic << " showed nothing";
    EXPECT_EQ(frames[3].cells, frames[1].cells) << "topic " << topic;
    // Only topics below 25 that have a description show the syntax line on row 1.
    const bool syntaxLine = topic < 25 && ExtendedDescriptionOf(topic).form != DescriptionForm::None;
    EXPECT_EQ(Picture(frames[2], 9, 71, 1) == ContentText::SyntaxLine, syntaxLine) << "topic " << topic;
  }
}

// Topic 2 has no description: a notice with one bell, and the next key only closes it.
TEST_F(ExtendedDescriptions, ATopicWithoutOneSaysSoAndWaitsForAnyKey) {
  RunLoop({HotKey(2), Key::Return, 'x'});
  const Screen& shown = terminal.framesAtKeyReads[2];
  EXPECT_EQ(Picture(shown, 26, 53, 3), " No additional description. ");
  EXPECT_EQ(CellAt(shown, 26, 3).attr, Attribute(TheColourScheme.titleBackground, TheColourScheme.noticeBackground));
  EXPECT_EQ(Picture(shown, 25), FrameRow("Press any key"));
  // Row 1 from column 4 to 78 is blank, so no syntax line is drawn over the notice.
  EXPECT_EQ(Picture(shown, 4, 78, 1), std::string(75, ' '));
  EXPECT_EQ(terminal.bells, 1);
  EXPECT_EQ(session.currentTopic, 2);  // 'x' was used up by the notice
}

// Topic 7 pages with PgDn; PgDn on page 3 only rings the bell, so frames 4 and 5 match, and Escape
// restores the Help screen.
TEST_F(ExtendedDescriptions, NoHaltOnErrorTurnsItsThreePagesInOneBox) {
  RunLoop({HotKey(7), Key::Return, Key::PgDn, Key::PgDn, Key::PgDn, Key::Escape});
  const auto& frames = terminal.framesAtKeyReads;
  // The page label starts at column 3 of the title row, and from page 2 on "PgUp" fills columns 75
  // to 78.
  const auto titleRow = [](std::string_view page, std::string_view title, bool pgUp) {
    std::string row = FrameRow(title);
    row.replace(2, page.size(), page);
    if (pgUp) row.replace(74, 4, "PgUp");
    return row;
  };
  EXPECT_EQ(Picture(frames[2], 3), titleRow("Page 1 of 3", "No Halt on Error", false));
  EXPECT_EQ(Picture(frames[3], 3), titleRow("Page 2 of 3", "Out of Sequence Test", true));
  EXPECT_EQ(Picture(frames[4], 3), titleRow("Page 3 of 3", "More on Errors", true));
  // On the multi-page box the hint sits on row 18, with the Escape/Return wording.
  EXPECT_EQ(Picture(frames[4], 18), HintRow("F1, F2, F3, F10", false));
  EXPECT_EQ(frames[5].cells, frames[4].cells);
  EXPECT_EQ(terminal.bells, 1);  // PgDn on the last page
  EXPECT_EQ(frames[6].cells, frames[1].cells);
}

// Return at the start opens the overview, whose box reaches row 25; topic 3's page ends at row 19,
// so rows 12 to 25 except 19 must still show the Help screen.
TEST_F(ExtendedDescriptions, OverviewCoversTheLowerBoxAndShortPagesKeepIt) {
  RunLoop({Key::Return, Key::Escape, HotKey(3), Key::Return, Key::Escape});
  const auto& frames = terminal.framesAtKeyReads;
  const Screen& overview = frames[1];
  EXPECT_EQ(Picture(overview, 3), FrameRow("Overview"));
  EXPECT_EQ(Picture(overview, 1, 1, 19), "|");
  EXPECT_EQ(Picture(overview, 25), HintRow("F1, F2, F3, F10"));
  const Screen& help = frames[3];
  const Screen& compare = frames[4];
  EXPECT_EQ(Picture(compare, 1, 1, 11), "+");
  EXPECT_EQ(Picture(compare, 9, 72, 19), std::string(64, '-'));
  EXPECT_NE(Picture(help, 9, 72, 19), std::string(64, '-'));
  for (int y = 12; y <= 25; ++y) {
    if (y != 19) {
      EXPECT_EQ(Picture(compare, y), Picture(help, y)) << "row " << y;
    }
  }
}

}  // namespace
