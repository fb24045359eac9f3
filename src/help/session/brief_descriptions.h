#pragma once
// The brief description of every topic, shown in the lower box of the Help
// screen under the topic the bar is on.
#include <array>
#include <string_view>

#include "help/session/topic_table.h"

struct BriefDescription {
  std::string_view syntax;          // a free text's first line
  std::string_view defaultSetting;  // blank-filled to 7 (9 for Begin on Line); empty: no default
  std::string_view defaultMeaning;  // a free text's second line
  std::array<std::string_view, 3> resultLines;
  bool hasMore;  // the topic has an extended description
};

enum class DescriptionKind { None, FreeText, WithDefault, Plain };

extern const std::array<BriefDescription, TopicCount> BriefDescriptions;

const BriefDescription& BriefDescriptionOf(int topic);
DescriptionKind KindOf(const BriefDescription& description);
// The kind of a topic's description; None for topic 0 (nothing shown yet).
DescriptionKind KindOfTopic(int topic);
