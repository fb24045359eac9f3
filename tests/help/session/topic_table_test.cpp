/*
 * Checks the help menu's topic table: every label is 19 characters behind a blank, every hot
 * letter sits inside its label, and topics fill the menu grid down each column, seven rows at a
 * time.
 */
#include "help/session/topic_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TopicTable, LabelsAreNineteenCharactersBehindABlank) {
  for (const Topic& t : TopicTable) {
    EXPECT_EQ(t.label.size(), 19u) << t.number;
    EXPECT_EQ(t.label.front(), ' ') << t.number;
  }
}

TEST(TopicTable, HotLettersStandInsideTheirLabel) {
  for (const Topic& t : TopicTable) {
    if (t.hotLetter == 0) continue;
    // The hot letter's screen column minus the label's start column is its index in the label;
    // index 0 is the leading blank.
    const int at = t.hotLetterColumn - t.menuColumn;
    ASSERT_GE(at, 1) << t.number;
    ASSERT_LT(at, LabelWidth) << t.number;
    EXPECT_EQ(t.label[at], t.hotLetter) << t.number;
  }
}

TEST(TopicTable, FillsTheGridDownEachColumnLeavingOnePlaceEmpty) {
  std::set<std::pair<int, int>> places;
  for (const Topic& t : TopicTable) {
    // Topics are numbered from 1; topic 9 gives index 8, so column MenuColumns[1] and row
    // MenuTopRow + 1.
    const int index = t.number - 1;
    EXPECT_EQ(t.menuColumn, MenuColumns[index / 7]) << t.number;
    EXPECT_EQ(t.menuRow, MenuTopRow + index % 7) << t.number;
    places.insert({t.menuColumn, t.menuRow});
  }
  EXPECT_EQ(places.size(), 27u);
  EXPECT_FALSE(places.contains({60, 18}));
}

}  // namespace
