// Where the block stands in the program file, and the user's own copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "colour_test_files.h"
#include "help/colours/factory_colours.h"
#include "help/colours/settings_block_position.h"
#include "help/colours/user_colours.h"

namespace {

// Copied during static initialisation, before any test changes TheSettingsBlock.
const SettingsBlock ImageBlock = TheSettingsBlock;
// A global without an initialiser is zero-filled at load and has no bytes in the file, so no file
// position exists for it.
int ZeroFilled[64];

TEST(SettingsBlockPosition, TheLoadedSegmentGivesTheBlocksPlaceInTheProgramFile) {
  const auto position = SettingsBlockFilePosition();
  ASSERT_TRUE(position);
  const std::string file = FileBytes("/proc/self/exe");
  // Keeps the substr below inside the file before comparing bytes.
  ASSERT_LE(*position + sizeof(SettingsBlock), file.size());
  EXPECT_EQ(file.substr(*position, sizeof(SettingsBlock)), BlockBytes(ImageBlock));
}

TEST(SettingsBlockPosition, MemoryNotReadFromTheFileHasNoPlaceInIt) {
  int onTheStack = 0;
  EXPECT_FALSE(ProgramFilePosition(&onTheStack, sizeof onTheStack));
  EXPECT_FALSE(ProgramFilePosition(&ZeroFilled, sizeof ZeroFilled));
  // stdout lives in the C library, not in the program's own loaded segments.
  EXPECT_FALSE(ProgramFilePosition(stdout, 1)) << "the C library's data is not the program's";
}

struct UserCopyCase {
  const char* what;
  std::string bytes;
  bool taken;
};

// Changes one byte of a valid block; with 21-entry tables the saved colours start at byte 21 and
// the first-run flag is byte 42, so 21 + 8 is saved entry 8.
std::string Damaged(int offset, char value) {
  std::string bytes = BlockBytes(SettingsBlock{FactoryColours, FactoryColours, 1});
  bytes[offset] = value;
  return bytes;
}

class UserCopy : public ::testing::Test {
 protected:
  TempFolder folder;
  // Declared after folder so folder.path is already set; destroyed first, so the variable is
  // restored before the folder is removed.
  ConfigHomeSetting configHome{folder.path};
  void TearDown() override { TheSettingsBlock = ImageBlock; }
};

TEST_F(UserCopy, OnlyAValidCopyTakesThePlaceOfTheSavedColours) {
  ColourTable saved = FactoryColours;
  Entry(saved, 16) = 5;
  const std::string valid = BlockBytes(SettingsBlock{FactoryColours, saved, 1});
  // "short" is 42 bytes, cutting off the flag byte; "long" has one byte too many.
  const UserCopyCase cases[] = {
      {"valid", valid, true},
      {"short", valid.substr(0, 42), false},
      {"long", valid + "x", false},
      {"foreground above 15", Damaged(21 + 8, 16), false},
      {"background above 7", Damaged(21 + 15, 8), false},
      {"first run not done", Damaged(42, 0), false},
      {"empty", "", false},
  };
  std::filesystem::create_directory(folder.path / "twynepro");
  for (const UserCopyCase& c : cases) {
    // Each case restarts from the image and runs the first-run copy, so a rejected file leaves the
    // saved colours equal to the factory ones.
    TheSettingsBlock = ImageBlock;
    InitialiseColoursOnFirstRun();
    WriteBytes(folder.path / "twynepro" / "colours", c.bytes);
    LoadUserColours();
    EXPECT_EQ(TheSettingsBlock.savedColours, c.taken ? saved : FactoryColours) << c.what;
    EXPECT_EQ(TheSettingsBlock.defaultColours, FactoryColours) << c.what;
  }
}

TEST_F(UserCopy, ItsPlaceFollowsXdgConfigHomeOrElseHome) {
  EXPECT_EQ(UserColoursPath(), (folder.path / "twynepro" / "colours").string());
  ::setenv("XDG_CONFIG_HOME", "relative/place", 1);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    EXPECT_EQ(UserColoursPath(), std::string(home) + "/.config/twynepro/colours");
  }
}

// Neither "new" nor "twynepro" exists yet, so the save must create both folders; the listing shows
// it leaves only the colours file.
TEST_F(UserCopy, IsWrittenWithItsFolders) {
  ::setenv("XDG_CONFIG_HOME", (folder.path / "new").c_str(), 1);
  TheSettingsBlock = SettingsBlock{FactoryColours, FactoryColours, 1};
  ASSERT_EQ(SaveUserColours(), 0);
  EXPECT_EQ(FileBytes(folder.path / "new" / "twynepro" / "colours"), BlockBytes(TheSettingsBlock));
  EXPECT_EQ(FolderListing(folder.path / "new" / "twynepro"), "colours\n");
}

}  // namespace
