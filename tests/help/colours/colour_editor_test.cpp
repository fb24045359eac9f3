/*
 * Drives the Help program's colour editor with keys on a simulated terminal and checks the frames
 * drawn, the settings block and scheme left behind, and the program file. The fixture makes a copy
 * of this test program the program path, so a save writes a real file that the tests read back.
 * Frame(n) is the screen when key n, counting from 0, is read. Frame(0) is Help before any key,
 * and Frame(k) shows the effect of the first k keys.
 */
#include "help/colours/colour_editor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "../session/session_fixture.h"
#include "colour_test_files.h"
#include "console/console_state.h"
#include "help/colours/colour_scheme.h"
#include "help/colours/factory_colours.h"
#include "help/colours/settings_block_position.h"

namespace {

// The block as the program image holds it, taken before any test changes it.
const SettingsBlock ImageBlock = TheSettingsBlock;

// What the F4 reset must store when ColourDisplay is false, compared whole in the reset test.
const ColourTable BlackAndWhiteDefaults{7, 15, 15, 7, 15, 7, 7, 15, 15, 7, 0, 0, 0, 0, 0, 7, 0, 7, 7, 15, 15};

constexpr int Magenta = 5;
const char* SaveFailed = " Error during save; changes aren't permanent.  Press any key to continue. ";

// A Help session of a program whose file is a copy of this test program in a
// folder of its own, so that a save has a real file to write.
struct ColourEditing : SessionTest {
  TempFolder folder;
  std::filesystem::path program = folder.path / "twynepro";
  std::filesystem::path config = folder.path / "config";
  ConfigHomeSetting configHome{config};

  // The block is restored before InitialiseColoursOnFirstRun so every test starts from the image's
  // bytes. DOS major version 7 keeps saves enabled, unlike the 2 of the old-system test.
  // ApplyColourScheme runs last so that it sees the state set above.
  ColourEditing() {
    TheSettingsBlock = ImageBlock;
    InitialiseColoursOnFirstRun();
    TheConsoleState.ColourDisplay = true;
    TheConsoleState.DosMajorVersion = 7;
    std::filesystem::copy_file("/proc/self/exe", program);
    TheConsoleState.ProgramPath = program;
    ApplyColourScheme();
  }
  // These are globals, so each goes back to its start to keep one test's saves and display
  // settings from reaching the next.
  ~ColourEditing() override {
    TheSettingsBlock = ImageBlock;
    TheBlockInProgramFile = {};
    TheConsoleState = ConsoleState{};
  }

  // at() throws when fewer keys were read than asked for, failing the test instead of reading a
  // frame that was never captured.
  const Screen& Frame(int keyRead) { return terminal.framesAtKeyReads.at(keyRead); }
};

// Works on a copy taken by value, so With(FactoryColours, 16, Magenta) is the factory table with
// only entry 16 set to 5.
ColourTable With(ColourTable table, int entry, int colour) {
  Entry(table, entry) = static_cast<std::uint8_t>(colour);
  return table;
}

std::uint8_t AttrAt(const Screen& frame, int x, int y) { return CellAt(frame, x, y).attr; }

TEST_F(ColourEditing, F4OpensTheEditorWithTheFirstEntrySelected) {
  RunLoop({Key::F4, Key::Escape});
  const Screen& editor = Frame(1);
  EXPECT_EQ(Picture(editor, 21, 59, 5), "\xCD" "ESCAPE aborts\xCD\xCD\xCD\xCD\xCD\xCDRETURN saves colors");
  EXPECT_EQ(Picture(editor, 22, 58, 21), "\xCD" "Press F4 to reset the default colors");
  EXPECT_EQ(Picture(editor, 5, 76, 7),
            "\xBA  Use the arrow keys to select the color to change.  Press the space  \xBA");
  EXPECT_EQ(Picture(editor, 5, 76, 10),
            "\xBA  background to the same color, or border messages will not be seen.  \xBA");
  EXPECT_EQ(Picture(editor, 5, 76, 12),
            "\xBA \xAF\xAF##\xAE\xAE PopUp Box text foreground   "
            "\xAF\xAF##\xAE\xAE Editor text foreground     \xBA");
  EXPECT_EQ(Picture(editor, 5, 76, 19),
            "\xBA \xAF\xAF##\xAE\xAE Help Menu highlight         "
            "\xAF\xAF##\xAE\xAE Help Menu selection bar    \xBA");

  // Entry 1 selected: all four markers in the border colour.
  const int border = Attribute(15, 1), text = Attribute(7, 1), hidden = Attribute(1, 1);
  for (int x : {7, 8, 11, 12}) EXPECT_EQ(AttrAt(editor, x, 12), border) << x;
  // Entry 9 not: the inner markers in the text colour, the outer ones unseen.
  EXPECT_EQ(AttrAt(editor, 42, 12), hidden);
  EXPECT_EQ(AttrAt(editor, 43, 12), text);
  EXPECT_EQ(AttrAt(editor, 46, 12), text);
  EXPECT_EQ(AttrAt(editor, 47, 12), hidden);
  // The samples: each entry's colour on the title background.
  EXPECT_EQ(AttrAt(editor, 9, 12), Attribute(7, 0));
  EXPECT_EQ(AttrAt(editor, 45, 12), Attribute(15, 0));
  EXPECT_EQ(AttrAt(editor, 44, 19), Attribute(4, 0));
}

// Up from entry 1 wraps to entry 16, the selection bar at row 19. Each Space steps its sample one
// colour, 4 to 5 in Frame(3) and 5 to 6 in Frame(4), while the markers stay on it.
TEST_F(ColourEditing, ArrowsMoveTheMarkersAndTheSpaceBarTheSample) {
  RunLoop({Key::F4, Key::Up, Key::Space, Key::Space, Key::Escape});
  const int border = Attribute(15, 1), text = Attribute(7, 1), hidden = Attribute(1, 1);
  const Screen& moved = Frame(2);
  EXPECT_EQ(AttrAt(moved, 7, 12), hidden);
  EXPECT_EQ(AttrAt(moved, 8, 12), text);
  for (int x : {42, 43, 46, 47}) EXPECT_EQ(AttrAt(moved, x, 19), border) << x;
  EXPECT_EQ(AttrAt(Frame(3), 44, 19), Attribute(5, 0));
  EXPECT_EQ(AttrAt(Frame(4), 45, 19), Attribute(6, 0));
  for (int x : {42, 43, 46, 47}) EXPECT_EQ(AttrAt(Frame(4), x, 19), border) << "still selected";
}

// Entry 2 starts saved as 12. F4 and Space change entry 1, the second F4 resets the table, and
// Frame(3) shows entry 2's sample at the factory 15. After Escape, the block, scheme, screen, file
// and bell count must all be as before.
TEST_F(ColourEditing, EscapeLeavesEverythingAsItWasEvenAfterChangesAndTheReset) {
  TheSettingsBlock.savedColours = With(FactoryColours, 2, 12);
  ApplyColourScheme();
  const ColourScheme live = TheColourScheme;
  const std::string file = FileBytes(program);
  RunLoop({Key::F4, Key::Space, Key::F4, Key::Down, Key::Space, Key::Escape});
  EXPECT_EQ(TheSettingsBlock.savedColours, With(FactoryColours, 2, 12));
  EXPECT_EQ(std::memcmp(&TheColourScheme, &live, sizeof live), 0);
  EXPECT_EQ(AttrAt(Frame(3), 9, 13), Attribute(15, 0)) << "the reset showed the factory border";
  EXPECT_EQ(Frame(6).cells, Frame(0).cells) << "the Help screen as it was";
  EXPECT_EQ(FileBytes(program), file);
  EXPECT_EQ(terminal.bells, 0);
}

// Up selects entry 16, whose factory colour 4 takes one Space to reach Magenta. Return must store
// it, and Frame(4) redraws Help with the same row text as Frame(0).
TEST_F(ColourEditing, ReturnAppliesTheColoursRedrawsTheHelpScreenAndSavesThem) {
  const std::string before = FileBytes(program);
  const struct stat factsBefore = FileFacts(program);
  RunLoop({Key::F4, Key::Up, Key::Space, Key::Return});

  const ColourTable accepted = With(FactoryColours, 16, Magenta);
  EXPECT_EQ(TheSettingsBlock.savedColours, accepted);
  EXPECT_EQ(TheColourScheme.helpMenuSelectionBar, Magenta);
  const Screen& menu = Frame(4);
  EXPECT_EQ(AttrAt(menu, 4, 12), Attribute(15, Magenta)) << "the bar in the new colour";
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Picture(menu, y), Picture(Frame(0), y)) << "row " << y;

  // Only the block's bytes differ, at the place the program's segments give.
  const auto position = SettingsBlockFilePosition();
  ASSERT_TRUE(position);
  std::string expected = before;
  // The old bytes with just the block's span replaced, so a byte written anywhere else fails the
  // comparison.
  expected.replace(*position, sizeof(SettingsBlock), BlockBytes(SavedBlock(accepted)));
  EXPECT_TRUE(FileBytes(program) == expected);
  const struct stat facts = FileFacts(program);
  EXPECT_EQ(facts.st_size, factsBefore.st_size);
  EXPECT_EQ(facts.st_mode, factsBefore.st_mode);
  EXPECT_EQ(facts.st_mtim.tv_sec, factsBefore.st_mtim.tv_sec);
  EXPECT_EQ(facts.st_mtim.tv_nsec, factsBefore.st_mtim.tv_nsec);
  EXPECT_EQ(FolderListing(folder.path), "twynepro\n") << "no copy left, no user copy made";
}

// Each round steps entry 1 once from its factory 7, so the file must hold 9, not the 8 of the
// first save.
TEST_F(ColourEditing, ASecondSaveInOneRunFindsTheBlockItWrote) {
  RunLoop({Key::F4, Key::Space, Key::Return, Key::F4, Key::Space, Key::Return});
  EXPECT_EQ(FileBytes(program).substr(*SettingsBlockFilePosition(), sizeof(SettingsBlock)),
            BlockBytes(SavedBlock(With(FactoryColours, 1, 9))));
}

// The second F4 resets the table before Return, so what is saved is the reset table alone. That is
// the factory colours on a colour display and BlackAndWhiteDefaults otherwise, whatever entry 11
// held.
TEST_F(ColourEditing, TheResetGivesTheFactoryColoursMappedForABlackAndWhiteDisplay) {
  for (bool colourDisplay : {true, false}) {
    TheConsoleState.ColourDisplay = colourDisplay;
    TheSettingsBlock.savedColours = With(FactoryColours, 11, 2);
    terminal.timedKeys.clear();
    RunLoop({Key::F4, Key::Right, Key::Space, Key::F4, Key::Return});
    EXPECT_EQ(TheSettingsBlock.savedColours, colourDisplay ? FactoryColours : BlackAndWhiteDefaults);
  }
}

TEST_F(ColourEditing, AFileThatIsNotTheRunningProgramIsLeftAloneWithAMessage) {
  const std::string stranger(FileBytes(program).size(), 'x');
  WriteBytes(program, stranger);
  // The q answers the failure message, so the topic stays at 1 instead of the key being taken by
  // Help.
  RunLoop({Key::F4, Key::Space, Key::Return, 'q'});
  EXPECT_EQ(Picture(Frame(3), 4, 77, 5), SaveFailed);
  EXPECT_EQ(AttrAt(Frame(3), 4, 5), Attribute(15, 1));
  EXPECT_EQ(terminal.bells, 1);
  EXPECT_EQ(session.currentTopic, 1) << "the message took the key";
  EXPECT_EQ(Entry(TheSettingsBlock.savedColours, 1), 8) << "the colours stay for the session";
  EXPECT_TRUE(FileBytes(program) == stranger);
  EXPECT_EQ(FolderListing(folder.path), "twynepro\n");
}

TEST_F(ColourEditing, AnOldSystemKeepsTheColoursForTheSessionOnly) {
  TheConsoleState.DosMajorVersion = 2;
  const std::string file = FileBytes(program);
  RunLoop({Key::F4, Key::Space, Key::Return, 'q'});
  EXPECT_EQ(Picture(Frame(3), 3, 78, 5),
            " Changes aren't permanent with DOS less than 3.  Press any key to continue. ");
  EXPECT_EQ(TheColourScheme.popUpBoxTextForeground, 8);
  EXPECT_TRUE(FileBytes(program) == file);
}

TEST_F(ColourEditing, OtherKeysBeepWhenTheSoundIsOn) {
  RunLoop({Key::F3, Key::F4, 'x', Key::F10, Key::Escape, Key::F3, Key::F4, 'x', Key::Escape});
  EXPECT_EQ(terminal.bells, 2) << "one for \" Beep on \", one for x";
}

}  // namespace
