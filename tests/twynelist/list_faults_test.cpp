// The engine's in-place merge of keyed records, with a log and a trash file,
// killed at any moment: the list it replaces is either as it was or
// completely merged, and file 1 stays as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "list_process.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two-line records keyed on the number in their second line, right-justified.
std::string Records(int from, int step, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "record " + std::to_string(from + i * step) + "\n";
    text += "  " + std::to_string(from + i * step) + "\n";
  }
  return text;
}

TEST(ListFaults, AKillAtAnyMomentLeavesTheListOldOrCompletelyNew) {
  const std::string odd = Records(1, 2, 40000), even = Records(2, 2, 40000), all = Records(1, 1, 80000);
  const std::vector<std::string> arguments{"odd", "even", "/O", "/S2", "/F3RJ6", "/LRUN.LOG", "/T"};
  TempDirectory dir;
  WriteFile(dir / "odd", odd);
  WriteFile(dir / "even", even);
  const auto start = Clock::now();
  ASSERT_EQ(RunTwynelist(arguments, dir.path).exitCode, 0);
  const auto whole = Clock::now() - start;
  ASSERT_TRUE(ReadFile(dir / "even") == all);
  int untouched = 0, replaced = 0;
  for (int point = 0; point <= 30; ++point) {
    WriteFile(dir / "even", even);
    std::remove((dir / "#temp_m#.$$$").c_str());
    const StartedProgram started = StartProgram(TwynelistProgram(), arguments, dir.path);
    std::this_thread::sleep_for(whole * point / 25);
    kill(started.pid, SIGKILL);
    FinishProgram(started);
    const std::string after = ReadFile(dir / "even");
    if (after == even) {
      ++untouched;
    } else {
      ++replaced;
      EXPECT_TRUE(after == all) << "killed at point " << point << ": " << after.size() << " bytes";
    }
    EXPECT_TRUE(ReadFile(dir / "odd") == odd);
  }
  std::printf("kills: %d left the list untouched, %d found it completely merged\n", untouched, replaced);
}

}  // namespace
