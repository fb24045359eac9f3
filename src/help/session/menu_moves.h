#pragma once
// The moves of the bar over the topic menu, as pure functions of topics.
#include <optional>

#include "console/key_code.h"

enum class MenuMove {
  NextInMenuOrder,
  PreviousInMenuOrder,
  NextInRowOrder,  // the grid read row by row, left to right
  PreviousInRowOrder,
  NextColumn,
  PreviousColumn,
  First,
  Last,
};

// The topic the move leads to from `topic`; nothing when the move is refused.
std::optional<int> MoveFrom(int topic, MenuMove move);

// The topic whose hot keys hold the key; 0 when no topic has it.
int TopicOfHotKey(KeyCode key);
