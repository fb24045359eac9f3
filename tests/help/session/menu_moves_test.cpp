/*
 * Checks MoveFrom on the 27-topic menu grid, whose topics are numbered down four columns: 1-7,
 * 8-14, 15-21 and 22-27. A refused move comes back empty. Walk chains one move from FirstTopic to
 * check whole orders, and TopicOfHotKey is checked key by key.
 */
#include "help/session/menu_moves.h"

#include <gtest/gtest.h>

#include <vector>

#include "help/session/topic_table.h"

namespace {

// An expected move. A refusal is written as 0, which matches value_or(0) on the empty result.
struct MoveCase {
  int from;
  MenuMove move;
  int to;  // 0: refused
};

using enum MenuMove;

// A move that would stay on the same topic is refused, so First from 1 and Last from 27 give 0.
// NextColumn into the short fourth column lands on 27: 20 and 21 both go there, but 27 itself is
// refused. PreviousColumn from the first column goes to 1, so 4 gives 1 but 1 gives 0.
const MoveCase MoveCases[] = {
    {15, NextInRowOrder, 22},     {22, NextInRowOrder, 2},       {21, NextInRowOrder, 1},
    {1, PreviousInRowOrder, 21},  {2, PreviousInRowOrder, 22},   {21, NextInMenuOrder, 22},
    {27, NextInMenuOrder, 1},     {1, PreviousInMenuOrder, 27},  {14, NextColumn, 21},
    {15, NextColumn, 22},         {20, NextColumn, 27},          {21, NextColumn, 27},
    {22, NextColumn, 27},         {27, NextColumn, 0},           {1, NextColumn, 8},
    {22, PreviousColumn, 15},     {27, PreviousColumn, 20},      {8, PreviousColumn, 1},
    {4, PreviousColumn, 1},       {1, PreviousColumn, 0},        {1, First, 0},
    {14, First, 1},               {27, Last, 0},                 {14, Last, 27},
};

TEST(MenuMoves, GiveThePlannedTopicOrRefuse) {
  for (const MoveCase& c : MoveCases) {
    const auto to = MoveFrom(c.from, c.move);
    EXPECT_EQ(to.value_or(0), c.to) << "from " << c.from << " move " << static_cast<int>(c.move);
  }
}

// Starts at FirstTopic and applies the move TopicCount - 1 times, each from the topic just
// reached.
std::vector<int> Walk(MenuMove move) {
  std::vector<int> topics{FirstTopic};
  for (int i = 1; i < TopicCount; ++i) topics.push_back(*MoveFrom(topics.back(), move));
  return topics;
}

// Backwards begins at 1 and then runs the row order reversed without its first entry, so
// PreviousInRowOrder from 1 wraps round to 21, the last topic in row order.
TEST(MenuMoves, RowOrderReadsTheGridRowByRow) {
  const std::vector<int> rowOrder{1, 8,  15, 22, 2, 9,  16, 23, 3,  10, 17, 24, 4, 11,
                                  18, 25, 5, 12, 19, 26, 6, 13, 20, 27, 7,  14, 21};
  EXPECT_EQ(Walk(NextInRowOrder), rowOrder);
  std::vector<int> backwards{1};
  backwards.insert(backwards.end(), rowOrder.rbegin(), rowOrder.rend() - 1);
  EXPECT_EQ(Walk(PreviousInRowOrder), backwards);
}

TEST(MenuMoves, MenuOrderIsTheTableOrder) {
  const std::vector<int> down = Walk(NextInMenuOrder);
  for (int i = 0; i < TopicCount; ++i) EXPECT_EQ(down[i], i + 1);
}

// A digit and the symbol given with it select the same topic, for example '6' and '^' give 2.
// Letters select regardless of case, and any key without a topic gives 0.
TEST(MenuMoves, HotKeysSelectTheirTopic) {
  const std::pair<KeyCode, int> cases[] = {
      {'6', 2},  {'^', 2},  {'1', 3},  {'!', 3},  {'7', 25}, {'&', 25}, {'z', 1},  {'Z', 1},
      {'b', 4},  {'E', 7},  {'h', 9},  {'w', 21}, {'u', 22}, {'G', 23}, {'y', 24}, {'x', 26},
      {'a', 27}, {'0', 0},  {'2', 0},  {'9', 0},  {'j', 0},  {'P', 0},  {' ', 0},  {Key::AltX, 0},
  };
  for (auto [key, topic] : cases) EXPECT_EQ(TopicOfHotKey(key), topic) << "key " << int(key);
}

}  // namespace
