// The pieces of a run that decide without running: what counts as text in
// an input, the code for a system
// error, and the words of a line built in Help.

#include <gtest/gtest.h>

#include <cerrno>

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

TEST(HelpFrontDoor, TheBuiltLineSplitsAtBlanks) {
  EXPECT_EQ(SplitCommandLine("  one  two /K "), (std::vector<std::string>{"one", "two", "/K"}));
  EXPECT_EQ(SplitCommandLine(" "), std::vector<std::string>{});
}

TEST(WorkIndicator, ShowsNothingUnlessWantedOnATerminal) {
  WorkIndicator off;
  StartWorkIndicator(off, false);
  EXPECT_FALSE(off.shown);
  for (int i = 0; i < 1000; ++i) CountRecord(off);
  EXPECT_EQ(off.step, 0);
}

}  // namespace
