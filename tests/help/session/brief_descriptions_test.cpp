/*
 * Checks the table behind BriefDescriptionOf. For every topic from 1 to TopicCount, it checks the
 * kind that KindOf derives from the entry, whether the entry opens an extended description, and
 * that every text fits the lower box columns it is drawn into.
 */
#include "help/session/brief_descriptions.h"

#include <gtest/gtest.h>

namespace {

using enum DescriptionKind;

// The expected kind and extended-description flag for one topic number.
struct KindCase {
  int topic;
  DescriptionKind kind;
  bool hasMore;
};

// Which topics are options with a default, plain entries or free text, and
// which open an extended description.
const KindCase KindCases[] = {
    {1, FreeText, true},      {2, WithDefault, false},  {3, WithDefault, true},   {4, WithDefault, true},
    {5, WithDefault, false},  {6, WithDefault, false},  {7, WithDefault, true},   {8, WithDefault, true},
    {9, Plain, false},        {10, WithDefault, false}, {11, WithDefault, true},  {12, WithDefault, true},
    {13, WithDefault, true},  {14, WithDefault, false}, {15, WithDefault, true},  {16, WithDefault, false},
    {17, Plain, true},        {18, WithDefault, true},  {19, WithDefault, true},  {20, WithDefault, false},
    {21, Plain, false},       {22, Plain, true},        {23, FreeText, true},     {24, FreeText, true},
    {25, FreeText, true},     {26, FreeText, true},     {27, FreeText, true},
};

// Topic 0 stands for no topic, and KindOfTopic gives it None.
TEST(BriefDescriptions, KindAndExtendedDescriptionOfEveryTopic) {
  for (const KindCase& c : KindCases) {
    const BriefDescription& d = BriefDescriptionOf(c.topic);
    EXPECT_EQ(KindOf(d), c.kind) << c.topic;
    EXPECT_EQ(d.hasMore, c.hasMore) << c.topic;
  }
  EXPECT_EQ(KindOfTopic(0), None);
}

// Free text spans columns 4 to 78, which is 75 characters. An option's syntax starts at column 13:
// with a default it must end by column 60, which is 48 characters, and without one it may run to
// column 79, which is 67 characters.
TEST(BriefDescriptions, FitTheLowerBox) {
  for (int topic = 1; topic <= TopicCount; ++topic) {
    const BriefDescription& d = BriefDescriptionOf(topic);
    if (KindOf(d) == FreeText) {
      for (auto line : {d.syntax, d.defaultMeaning, d.resultLines[0], d.resultLines[1], d.resultLines[2]}) {
        EXPECT_LE(line.size(), 75u) << topic << ": " << line;  // columns 4 to 78
      }
      continue;
    }
    // Columns 13 to 79, and up to column 60 before "DEFAULT = ".
    EXPECT_LE(d.syntax.size(), KindOf(d) == WithDefault ? 48u : 67u) << topic;
    // Every entry that is not free text needs at least one result line. Result lines are capped at
    // 66 characters, and a default meaning at 19.
    EXPECT_FALSE(d.resultLines[0].empty()) << topic;
    for (auto line : d.resultLines) EXPECT_LE(line.size(), 66u) << topic << ": " << line;
    if (KindOf(d) == WithDefault) {
      EXPECT_EQ(d.defaultSetting.size(), topic == 4 ? 9u : 7u) << topic;
      EXPECT_LE(d.defaultMeaning.size(), 19u) << topic;
    }
  }
}

TEST(BriefDescriptions, OverviewOpensWithTheProductLine) {
  EXPECT_EQ(BriefDescriptionOf(1).syntax,
            "TWYNEPRO merges any size of sorted ASCII text files (word processor files");
}

}  // namespace
