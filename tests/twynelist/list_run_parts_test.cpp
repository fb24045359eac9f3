// The pieces of a run that decide without running: what counts as text in
// an input, the code for a system
// error, and the words of a line built in Help.

#include <gtest/gtest.h>

#include <cerrno>

#include "built_line_text.h"
#include "help_front_door.h"
#include "input_checks.h"
#include "list_failures.h"
#include "work_indicator.h"

namespace {

struct TextCase {
  std::string_view bytes;
  bool holdsText;
  bool ended;
};

const TextCase textCases[] = {
    {"", false, false},          {"\n\r\n \t", false, false}, {"  x", true, false},
    {"\x1A" "abc", false, true}, {" \n\x1A", false, true},    {"\x0C", true, false},
};

TEST(InputCheck, TextIsAnythingButBlanksAndLineEndsBeforeTheEndMark) {
  for (const TextCase& c : textCases) {
    bool ended = false;
    EXPECT_EQ(HoldsText(c.bytes, ended), c.holdsText) << c.bytes;
    EXPECT_EQ(ended, c.ended) << c.bytes;
  }
}

TEST(ListFailures, SystemErrorsTakeTheTablesCodes) {
  struct Case {
    int error;
    bool writing;
    int code;
  } cases[] = {
      {ENOENT, false, 3}, {ENOTDIR, true, 3},  {EMFILE, false, 4}, {ENFILE, true, 4},
      {EACCES, false, 5}, {EROFS, true, 5},    {EIO, false, 6},    {EXDEV, false, 6},
      {ENOSPC, true, 80}, {0, true, 80},       {EFBIG, true, 80},  {EBADF, true, 81},
      {EIO, true, 6},     {ENOMEM, false, 82},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListCodeForError(c.error, c.writing), c.code) << c.error << " " << c.writing;
  }
}

TEST(HelpFrontDoor, TheBuiltLineSplitsAtBlanksAndTabs) {
  EXPECT_EQ(SplitCommandLine("  one  two /K "), (std::vector<std::string>{"one", "two", "/K"}));
  EXPECT_EQ(SplitCommandLine("one\ttwo \t/K"), (std::vector<std::string>{"one", "two", "/K"}));
  EXPECT_EQ(SplitCommandLine(" "), std::vector<std::string>{});
}

// The PC's characters of a built line become the locale's, so a name typed
// in Help names the file the shell would.
TEST(HelpFrontDoor, TheBuiltLineReachesTheFileSystemInTheLocalesCharacters) {
  struct Case {
    std::string cp437;
    bool utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"plain /K", true, "plain /K"},
      {"caf\x82.lst", true, "caf\xC3\xA9.lst"},       // é
      {"\xC4\x01", true, "\xE2\x94\x80\x01"},       // ─ and a control byte kept
      {"caf\x82.lst", false, "caf\x82.lst"},           // the C locale has no é: the byte stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuiltLineInLocale(c.cp437, c.utf8), c.expected) << c.cp437;
  }
}

TEST(WorkIndicator, ShowsNothingUnlessWantedOnATerminal) {
  WorkIndicator off;
  StartWorkIndicator(off, false);
  EXPECT_FALSE(off.shown);
  for (int i = 0; i < 1000; ++i) CountRecord(off);
  EXPECT_EQ(off.step, 0);
}

}  // namespace
