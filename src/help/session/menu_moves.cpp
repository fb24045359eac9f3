/*
 * Works out where the selection bar goes on the four-column topic grid, using the positions in
 * TopicTable. A topic's column index is the place of its menuColumn in MenuColumns. Menu and row
 * moves wrap around. Column, First and Last moves are refused when the bar is already at the end
 * they aim for.
 */
#include "help/session/menu_moves.h"

#include <algorithm>

#include "help/session/topic_table.h"

namespace {

int ColumnIndex(const Topic& topic) {
  return static_cast<int>(std::ranges::find(MenuColumns, topic.menuColumn) - MenuColumns.begin());
}

// The topic at a place of the grid; 0 for the empty place.
int TopicAt(int columnIndex, int row) {
  for (const Topic& t : TopicTable) {
    if (ColumnIndex(t) == columnIndex && t.menuRow == row) return t.number;
  }
  return 0;
}

// The grid read row by row, skipping empty places. Row 12 gives 1, 8, 15, 22; row 13 gives 2, 9,
// 16, 23; and so on, ending 7, 14, 21.
std::array<int, TopicCount> RowOrder() {
  std::array<int, TopicCount> order{};
  int i = 0;
  for (int row = MenuTopRow; row <= MenuBottomRow; ++row) {
    for (int column = 0; column < static_cast<int>(MenuColumns.size()); ++column) {
      if (int topic = TopicAt(column, row)) order[i++] = topic;
    }
  }
  return order;
}

int StepInRowOrder(int topic, int step) {
  static const std::array<int, TopicCount> order = RowOrder();
  const int at = static_cast<int>(std::ranges::find(order, topic) - order.begin());
  // Adding TopicCount keeps the index non-negative, so from topic 1 the previous topic in row
  // order is 21.
  return order[(at + step + TopicCount) % TopicCount];
}

// With numbers 1 to 27, stepping +1 from 27 gives (26+1+27)%27+1 = 1, and stepping -1 from 1 gives
// 27.
int StepInMenuOrder(int topic, int step) { return (topic - 1 + step + TopicCount) % TopicCount + 1; }

int NextColumn(int topic) {
  const Topic& t = TopicOf(topic);
  const int right = TopicAt(ColumnIndex(t) + 1, t.menuRow);
  // When there is no label to the right, as from topic 21 at row 18, the bar lands on topic 27.
  return right ? right : LastTopic;
}

int PreviousColumn(int topic) {
  const Topic& t = TopicOf(topic);
  return ColumnIndex(t) == 0 ? FirstTopic : TopicAt(ColumnIndex(t) - 1, t.menuRow);
}

}  // namespace

std::optional<int> MoveFrom(int topic, MenuMove move) {
  switch (move) {
    case MenuMove::NextInMenuOrder: return StepInMenuOrder(topic, +1);
    case MenuMove::PreviousInMenuOrder: return StepInMenuOrder(topic, -1);
    case MenuMove::NextInRowOrder: return StepInRowOrder(topic, +1);
    case MenuMove::PreviousInRowOrder: return StepInRowOrder(topic, -1);
    case MenuMove::NextColumn:
      if (topic == LastTopic) return std::nullopt;
      return NextColumn(topic);
    case MenuMove::PreviousColumn:
      if (topic == FirstTopic) return std::nullopt;
      return PreviousColumn(topic);
    case MenuMove::First:
      if (topic == FirstTopic) return std::nullopt;
      return FirstTopic;
    case MenuMove::Last:
      if (topic == LastTopic) return std::nullopt;
      return LastTopic;
  }
  return std::nullopt;
}

int TopicOfHotKey(KeyCode key) {
  for (const Topic& t : TopicTable) {
    if (std::ranges::find(t.hotKeys, key) != t.hotKeys.end()) return t.number;
  }
  return 0;
}
