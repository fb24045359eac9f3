/*
 * Checks that WrapToWidth breaks TooSmallNotice between words and splits any word longer than the
 * width: at 5, "Please" becomes "Pleas" and "e". At width 0 it gives no lines.
 */
#include <gtest/gtest.h>

#include "console/too_small_notice.h"

namespace {
TEST(TooSmallNotice, WrapsBetweenWordsToTheWindow) {
  using Lines = std::vector<std::string>;
  const std::pair<int, Lines> cases[] = {
      {80, {"Please make this window at least 80 columns wide and 25 rows high."}},
      {40, {"Please make this window at least 80", "columns wide and 25 rows high."}},
      {20, {"Please make this", "window at least 80", "columns wide and 25", "rows high."}},
      {5, {"Pleas", "e", "make", "this", "windo", "w at", "least", "80", "colum", "ns", "wide", "and", "25", "rows",
           "high."}},
      {0, {}},
  };
  for (const auto& [width, lines] : cases) EXPECT_EQ(WrapToWidth(TooSmallNotice, width), lines) << width;
}
}  // namespace
