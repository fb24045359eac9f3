// The engine's in-place merge of keyed records when the disk fails a look
// at a file, through twyne's preloaded library of failing system calls: each
// failure leaves the list as it was and no temporary file behind.

#include <gtest/gtest.h>

#include <cstdlib>

#include "list_process.h"

#ifdef INJECTED_FAULTS

namespace {

using Names = std::vector<std::string>;

ProgramRun RunWithFault(const Names& arguments, const std::string& directory, const std::string& fault) {
  setenv("LD_PRELOAD", INJECTED_FAULTS, 1);
  setenv("TWYNE_TEST_FAULT", fault.c_str(), 1);
  const StartedProgram started = StartProgram(TwynelistProgram(), arguments, directory);
  unsetenv("LD_PRELOAD");
  unsetenv("TWYNE_TEST_FAULT");
  return FinishProgram(started);
}

TEST(ListInjectedFaults, AFileThatCannotBeLookedAtLeavesTheListAsItWas) {
  const std::string odd = "1 a\n3 b\n", even = "2 c\n4 d\n", merged = "1 a\n2 c\n3 b\n4 d\n";
  const Names arguments{"odd", "even", "/O", "/F1RJ3", "/LRUN.LOG"};
  for (const std::string name : {"odd", "even", "#temp_m#.$$$"}) {
    SCOPED_TRACE(name);
    TempDirectory dir;
    WriteFile(dir / "odd", odd);
    int failures = 0;
    for (int works = 0; works < 40; ++works) {
      WriteFile(dir / "even", even);
      const ProgramRun run = RunWithFault(arguments, dir.path, "status:" + name + ":" + std::to_string(works));
      if (run.exitCode == 0) break;
      ++failures;
      EXPECT_GE(run.exitCode, 3) << run.err;
      EXPECT_EQ(ReadFile(dir / "even"), even);
      EXPECT_FALSE(Exists(dir / "#temp_m#.$$$")) << "after " << works << " looks";
    }
    EXPECT_GT(failures, 0) << "the fault was never met";
    EXPECT_EQ(ReadFile(dir / "even"), merged);
    EXPECT_EQ(ReadFile(dir / "odd"), odd);
  }
}

}  // namespace

#endif
