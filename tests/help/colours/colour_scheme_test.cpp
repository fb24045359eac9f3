/*
 * Tests the colour settings block and the live colour scheme built from it. The fixture puts
 * TheSettingsBlock back to the copy taken from the program image before and after each test, and
 * resets the console state afterwards, because the functions under test change these globals.
 * InitialiseColoursOnFirstRun fills the saved colours once, ApplyColourScheme then loads them into
 * TheColourScheme, and on a black-and-white display MonochromeColour maps each entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "console/console_state.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/factory_colours.h"

namespace {
// The block as the program image holds it, taken before any test changes it.
const SettingsBlock ImageBlock = TheSettingsBlock;

// The expected table after black-and-white mapping of the factory colours, one value for each of
// the 21 entries in the order Entry uses.
const ColourTable BlackAndWhiteDefaults{7, 15, 15, 7, 15, 7, 7, 15, 15, 7, 0, 0, 0, 0, 0, 7, 0, 7, 7, 15, 15};

class Colours : public ::testing::Test {
 protected:
  // Starting from the image copy means every test sees the saved colours zeroed and the first-run
  // flag at 0.
  void SetUp() override { TheSettingsBlock = ImageBlock; }
  void TearDown() override {
    TheSettingsBlock = ImageBlock;
    TheConsoleState = ConsoleState{};
  }
};

// Reads the live scheme as a flat table by copying t.size() bytes, so the comparison only holds
// while TheColourScheme's layout matches ColourTable entry for entry.
ColourTable Live() {
  ColourTable t;
  std::memcpy(t.data(), &TheColourScheme, t.size());
  return t;
}

TEST_F(Colours, TheImageHoldsTheDefaultsAndNothingSaved) {
  EXPECT_EQ(ImageBlock.defaultColours, FactoryColours);
  EXPECT_EQ(ImageBlock.savedColours, ColourTable{});
  EXPECT_EQ(ImageBlock.coloursInitialised, 0);
}

// Reads the running executable through /proc/self/exe and looks for the block's exact bytes, which
// are only present if the block is stored as initialised data in the file rather than zero-filled
// at load.
TEST_F(Colours, TheBlockStandsInTheProgramFileAsInitialisedData) {
  std::ifstream file("/proc/self/exe", std::ios::binary);
  const std::string image{std::istreambuf_iterator<char>(file), {}};
  const auto* bytes = reinterpret_cast<const char*>(&ImageBlock);
  EXPECT_NE(image.find(std::string(bytes, sizeof ImageBlock)), std::string::npos);
}

// The flag set by the first call is what stops the second call from overwriting the edited entry
// 3.
TEST_F(Colours, TheFirstRunCopiesTheDefaultsOnce) {
  InitialiseColoursOnFirstRun();
  EXPECT_EQ(TheSettingsBlock.savedColours, FactoryColours);
  EXPECT_EQ(TheSettingsBlock.coloursInitialised, 1);

  Entry(TheSettingsBlock.savedColours, 3) = 9;
  InitialiseColoursOnFirstRun();
  EXPECT_EQ(Entry(TheSettingsBlock.savedColours, 3), 9) << "saved colours survive later runs";
}

TEST_F(Colours, AColourDisplayShowsTheSavedColours) {
  TheConsoleState.ColourDisplay = true;
  InitialiseColoursOnFirstRun();
  ApplyColourScheme();
  EXPECT_EQ(Live(), FactoryColours);
  EXPECT_EQ(TheColourScheme.popUpBoxTextBackground, 1);
  EXPECT_EQ(TheColourScheme.noticeForeground, 15);
}

// After mapping, the saved table itself holds the black-and-white values, not only the live
// scheme.
TEST_F(Colours, ABlackAndWhiteDisplayMapsTheDefaultsToTheirLastColumn) {
  TheConsoleState.ColourDisplay = false;
  InitialiseColoursOnFirstRun();
  ApplyColourScheme();
  EXPECT_EQ(Live(), BlackAndWhiteDefaults);
  EXPECT_EQ(TheSettingsBlock.savedColours, BlackAndWhiteDefaults) << "mapped in place";
}

TEST_F(Colours, MonochromeColourLooksAtForegroundsAlreadyMapped) {
  struct Case {
    std::initializer_list<std::pair<int, int>> set;  // entry, colour
    int entry;
    int expected;
  };
  // Each case sets some entries, maps one, and checks the result; entries mapped earlier change
  // it, e.g. entry 11 at 1 becomes 0 when entry 1 is 7, but 7 when entry 1 is 15.
  const Case cases[] = {
      {{{1, 7}, {2, 15}, {11, 1}}, 11, 0},   // grey pop-up text: black behind it
      {{{1, 7}, {2, 15}, {11, 3}}, 11, 0},
      {{{1, 15}, {2, 15}, {11, 1}}, 11, 7},  // white on blue becomes white on grey
      {{{1, 15}, {2, 15}, {11, 0}}, 11, 0},
      {{{5, 8}}, 5, 8},                      // dark grey passes unchanged
      {{{5, 9}}, 5, 15},
      {{{5, 3}}, 5, 7},
      {{{18, 1}}, 18, 7},                    // fixed entries never turn black
      {{{9, 7}, {10, 4}}, 10, 0},
      {{{8, 7}, {16, 4}}, 16, 0},
      {{{7, 15}, {8, 7}, {15, 1}}, 15, 0},
  };
  // A fresh zeroed table per case, so any entry a case does not set reads as 0.
  for (const Case& c : cases) {
    ColourTable t{};
    for (auto [entry, colour] : c.set) Entry(t, entry) = static_cast<std::uint8_t>(colour);
    MonochromeColour(t, c.entry);
    EXPECT_EQ(Entry(t, c.entry), c.expected) << "entry " << c.entry;
  }
}
}  // namespace
