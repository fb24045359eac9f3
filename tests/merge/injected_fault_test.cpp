// Faults inside the run's own system calls, made by the preloaded
// injected_faults library: a disk that fails when a file is looked at or a
// directory synced, and another program that changes the list at the last
// moment before the rename. The list is always either as it was or
// completely replaced, and the report says which.

#include "run_modes.h"
#include "twyne_fixture.h"

namespace {

class InjectedFaults : public TwyneRuns {
 public:
  const std::string odd = "1\n3\n5\n";
  const std::string even = "2\n4\n";
  const std::string merged = "1\n2\n3\n4\n5\n";

  void Prepare() {
    Write("odd", odd);
    Write("even", even);
    Write("all", "1\n1\n2\n3\n3\n4\n5\n");
    Write("out", "old output\n");
  }
  std::string Before(const ModeCase& mode) {
    return mode.replaced == "all" ? "1\n1\n2\n3\n3\n4\n5\n" : mode.replaced == "even" ? even : "old output\n";
  }
};

// Each look at one file fails in turn, from the first to the last: every
// failure is the read failure it is, never a moved or changed file, and no
// temporary file is left to stop the next run.
TEST_F(InjectedFaults, AFileThatCannotBeLookedAtIsAReadFailureThatLeavesNoTemporaryFile) {
  for (const ModeCase& mode : modes) {
    Names looked = mode.names;
    looked.push_back(tempName);
    for (const std::string& name : looked) {
      SCOPED_TRACE(testing::Message() << mode.what << ", looking at " << name);
      int failures = 0;
      for (int works = 0; works < 40; ++works) {
        Prepare();
        const TwyneRun run = Run(mode.names, WithFault("status:" + name + ":" + std::to_string(works)));
        if (run.exitCode == 0) break;
        ++failures;
        EXPECT_EQ(run.exitCode, 100) << "after " << works << " looks: " << run.err;
        EXPECT_NE(run.err.find("Runtime error 100 at "), std::string::npos) << run.err;
        EXPECT_EQ(Read(mode.replaced), Before(mode));
        EXPECT_EQ(DirectoryEntries(dir.path), (Names{"all", "even", "odd", "out"}));
      }
      EXPECT_GT(failures, 0) << "the fault was never met";
      EXPECT_EQ(Read(mode.replaced), merged);
    }
  }
}

// The list was replaced before the directory sync failed: a script must not
// take that for a run that changed nothing, and run it again.
TEST_F(InjectedFaults, AFailedDirectorySyncSaysTheListWasReplacedWithACodeOfItsOwn) {
  const ModeCase newOutput{"three names, new output", {"odd", "even", "new"}, "new"};
  for (const ModeCase& mode : {modes[0], modes[1], modes[2], newOutput}) {
    SCOPED_TRACE(mode.what);
    Prepare();
    unlink(Path("new").c_str());
    const TwyneRun run = Run(mode.names, WithFault("sync-directory"));
    EXPECT_EQ(run.exitCode, 15);
    EXPECT_TRUE(run.err.ends_with("\nWarning - \"" + Path(mode.replaced) +
                                  "\" was replaced, but may not be on disk yet: the sync of its directory "
                                  "failed.\n"))
        << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read(mode.replaced), merged);
    EXPECT_FALSE(Exists(Path(tempName)));
  }
}

// Another program appends to the list after the last check, just before the
// rename: the merged list takes the list's place, and the old file with the
// appended line stays beside it under the name the report gives.
TEST_F(InjectedFaults, AChangeJustBeforeTheRenameIsKeptBesideTheList) {
  for (const ModeCase& mode : modes) {
    SCOPED_TRACE(mode.what);
    Prepare();
    const TwyneRun run = Run(mode.names, WithFault("append-before-rename:late\n"));
    EXPECT_EQ(run.exitCode, 13);
    EXPECT_TRUE(run.err.ends_with("\nWarning - \"" + Path(mode.replaced) +
                                  "\" changed while it was being replaced; the merged list took its place, "
                                  "and the changed file is kept as \"" + Path(tempName) + "\".\n"))
        << run.err;
    EXPECT_EQ(Read(mode.replaced), merged);
    EXPECT_EQ(Read(tempName), Before(mode) + "late\n");
    unlink(Path(tempName).c_str());
  }
}

// On a file system that cannot swap two names the list is renamed over as
// before; nothing of the run's own is left.
TEST_F(InjectedFaults, WithoutSwappingNamesTheListIsStillReplaced) {
  for (const ModeCase& mode : modes) {
    SCOPED_TRACE(mode.what);
    Prepare();
    const TwyneRun run = Run(mode.names, WithFault("no-exchange"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Read(mode.replaced), merged);
    EXPECT_EQ(DirectoryEntries(dir.path), (Names{"all", "even", "odd", "out"}));
  }
}

}  // namespace
