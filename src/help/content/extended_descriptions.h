#pragma once
// Which topics have an extended description, in which form, and where
// their texts are.
#include <array>
#include <string_view>

#include "help/content/page_text.h"

enum class DescriptionForm { None, SinglePage, PageSequence, LongText, EditorHelp };

struct DescriptionPage {
  std::string_view title;
  std::string_view file;  // the help text holding its lines
  int lineCount;
};

struct ExtendedDescription {
  DescriptionForm form;
  std::array<DescriptionPage, 3> pages;  // a single page uses the first
  int pageCount;
  int bottomRow;  // of the box, for single pages and sequences
};

// Topic 1..27.
const ExtendedDescription& ExtendedDescriptionOf(int topic);
// Page 1..pageCount of a single page or a sequence.
PageText DescriptionPageText(const ExtendedDescription& description, int page);
