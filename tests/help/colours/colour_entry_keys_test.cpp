#include "help/colours/colour_entry_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MoveCase {
  int from;
  KeyCode key;
  int to;
};

const MoveCase MoveCases[] = {
    {8, Key::Right, 16},  // the last row: across
    {16, Key::Right, 1},  // and round to the first
    {1, Key::Left, 16},
    {9, Key::Left, 1},    // from the right column back across the row
    {9, Key::Right, 2},   // from the right column on to the next row
    {2, Key::Left, 9},    // from the left column back to the row above
    {15, Key::Right, 8},
    {3, Key::Right, 11},
    {1, Key::Up, 16},
    {16, Key::Down, 1},
    {8, Key::Down, 9},    // down the left column into the right one
    {9, Key::Up, 8},
    {5, Key::Space, 5},
};

TEST(ColourEntryKeys, ArrowsSelectAlongTheRowsAndWrapAtTheEnds) {
  for (const MoveCase& c : MoveCases) {
    EXPECT_EQ(MoveColourEntry(c.from, c.key), c.to) << "from " << c.from << " key " << int(c.key);
  }
}

struct StepCase {
  int entry;
  bool colourDisplay;
  std::uint8_t start;
  std::vector<int> colours;  // after each press
};

const StepCase StepCases[] = {
    {1, true, 3, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3}},
    {9, true, 15, {0, 1}},
    {11, true, 4, {5, 6, 7, 0, 1, 2, 3, 4}},
    {16, true, 7, {0}},
    {1, false, 1, {8, 15, 0, 7, 8}},
    {8, false, 0, {7, 8, 15, 0}},
    {10, false, 0, {7, 0, 7}},
    {15, false, 3, {0, 7, 0}},
};

TEST(ColourEntryKeys, TheSpaceBarStepsThroughTheColoursTheDisplayShows) {
  for (const StepCase& c : StepCases) {
    std::uint8_t colour = c.start;
    std::vector<int> seen;
    for (std::size_t press = 0; press < c.colours.size(); ++press) {
      colour = StepColour(c.entry, colour, c.colourDisplay);
      seen.push_back(colour);
    }
    EXPECT_EQ(seen, c.colours) << "entry " << c.entry << (c.colourDisplay ? " colour" : " black and white");
  }
}

}  // namespace
