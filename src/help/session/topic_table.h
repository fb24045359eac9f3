#pragma once
// The 27 topics of the Help menu, numbered 1 to 27 in menu order. Every
// screen names a topic by its number.
#include <array>
#include <cstdint>
#include <string_view>

#include "console/key_code.h"

struct Topic {
  std::uint8_t number;
  std::string_view label;  // 19 characters: a blank, the name, blanks
  int menuColumn;          // the label's first character
  int menuRow;
  std::array<KeyCode, 2> hotKeys;
  char hotLetter;  // 0 when the topic has none
  int hotLetterColumn;
};

constexpr int TopicCount = 27;
constexpr int FirstTopic = 1;
constexpr int LastTopic = 27;
constexpr int LabelWidth = 19;

// The menu grid: four columns, seven rows.
constexpr std::array<int, 4> MenuColumns{3, 22, 41, 60};
constexpr int MenuTopRow = 12;
constexpr int MenuBottomRow = 18;

extern const std::array<Topic, TopicCount> TopicTable;

// The entry of topic 1..27.
const Topic& TopicOf(int number);
