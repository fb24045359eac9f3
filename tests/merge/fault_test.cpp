// Faults from outside the run: kills at any moment, signals, full file
// systems, two runs in one directory. The file to be replaced is always either
// untouched or completely replaced; no line is ever lost.

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "numbered_list.h"
#include "run_modes.h"
#include "twyne_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Twice(const std::string& list) {
  std::string doubled;
  for (size_t at = 0; at < list.size();) {
    const size_t next = list.find('\n', at) + 1;
    doubled.append(list, at, next - at).append(list, at, next - at);
    at = next;
  }
  return doubled;
}

class Faults : public TwyneRuns {
 public:
  const std::string odd = NumberedList(1000001, 1400000, 2);
  const std::string even = NumberedList(1000000, 1400000, 2);
  const std::string all = NumberedList(1000000, 1400000, 1);
  const std::string twice = Twice(all);  // a one-name run removes the repeats

  // The lists as they are before a run.
  void Prepare(const ModeCase&) {
    Write("odd", odd);
    Write("even", even);
    Write("all", twice);
    Write("out", "old output\r\n");
    unlink(Path(tempName).c_str());
  }
  std::string Before(const ModeCase& mode) {
    return mode.replaced == "all" ? twice : mode.replaced == "even" ? even : "old output\r\n";
  }
};

TEST_F(Faults, AKillAtAnyMomentLeavesTheFileOldOrCompletelyNew) {
  int kills = 0, untouched = 0, replaced = 0;
  for (const ModeCase& mode : modes) {
    SCOPED_TRACE(mode.what);
    Prepare(mode);
    const auto start = Clock::now();
    ASSERT_EQ(Run(mode.names, Answering("y")).exitCode, 0);
    const auto whole = Clock::now() - start;
    EXPECT_TRUE(Read(mode.replaced) == all);
    for (int point = 0; point <= 40; ++point) {
      Prepare(mode);
      const StartedTwyne started = StartTwyne(mode.names, dir.path, Answering("y"));
      std::this_thread::sleep_for(whole * point / 36);
      kill(started.pid, SIGKILL);
      const TwyneRun run = FinishTwyne(started);
      ++kills;
      const std::string after = Read(mode.replaced);
      if (after == Before(mode)) {
        ++untouched;
      } else {
        ++replaced;
        EXPECT_TRUE(after == all) << "killed at point " << point << ": " << after.size()
                                     << " bytes instead of " << all.size();
      }
      EXPECT_TRUE(Read("odd") == odd);
      if (mode.replaced != "even") {
        EXPECT_TRUE(Read("even") == even);
      }
      static_cast<void>(run);
    }
  }
  RecordProperty("kills", kills);
  RecordProperty("untouched", untouched);
  RecordProperty("replaced", replaced);
  std::printf("kills survived: %d (%d left untouched, %d completely replaced)\n", kills, untouched,
              replaced);
}

// Every signal whose default action ends the program, SIGXCPU of `ulimit -t`
// and the real-time signals among them. The fault signals are left to a
// sanitizer that has its own handler for them.
std::vector<int> EndingSignals() {
  std::vector<int> signals{SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGABRT, SIGUSR1,
                           SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,
                           SIGSTKFLT, SIGIO, SIGPIPE,   SIGRTMIN, SIGRTMAX};
  if (!underAddressSanitizer) {
    signals.insert(signals.end(), {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS});
  }
  return signals;
}

TEST_F(Faults, AnInterruptLeavesTheInputsAndNoTemporaryFile) {
  for (int signalNumber : EndingSignals()) {
    for (const Names& names : {Names{"pipe", "even"}, Names{"pipe", "even", "out"}}) {
      SCOPED_TRACE(testing::Message() << "signal " << signalNumber << ", " << names.size() << " names");
      Prepare(modes[0]);
      const TwyneRun run = RunStalled(names, [&](pid_t pid) { kill(pid, signalNumber); }, "1\r\n");
      EXPECT_EQ(run.signal, signalNumber);
      EXPECT_TRUE(Read("even") == even);
      EXPECT_EQ(Read("out"), "old output\r\n");
      EXPECT_FALSE(Exists(Path(tempName)));
    }
  }
}

// A run started with a signal ignored (nohup, a shell's background job) is
// not ended by it.
TEST_F(Faults, ASignalIgnoredAtTheStartStaysIgnored) {
  for (int signalNumber : {SIGHUP, SIGINT, SIGUSR1}) {
    SCOPED_TRACE(testing::Message() << "signal " << signalNumber);
    Prepare(modes[0]);
    RunOptions ignoring = Answering("y");
    ignoring.ignoredSignal = signalNumber;
    const TwyneRun run = RunStalled({"pipe", "even"}, [&](pid_t pid) { kill(pid, signalNumber); }, "1\r\n",
                                    ignoring);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Read("even") == "1\r\n" + even);
  }
}

// Two runs share the temporary file's name: the second is refused while the
// first runs, and neither ever takes the other's result.
TEST_F(Faults, TwoRunsInOneDirectoryNeverMixTheirResults) {
  Write("a1", NumberedList(100000, 160000, 2));
  Write("a2", NumberedList(100001, 160000, 2));
  const std::string merged1 = NumberedList(100000, 160000, 1);
  int refused = 0;
  for (int round = 0; round < 30; ++round) {
    Write("b1", NumberedList(100001, 160000, 2));
    Write("b2", NumberedList(100000, 160000, 2));
    const StartedTwyne first = StartTwyne({"a1", "b1"}, dir.path, Answering("y"));
    const TwyneRun second = RunTwyne({"a2", "b2"}, dir.path, Answering("y"));
    const TwyneRun firstRun = FinishTwyne(first);
    for (const auto& [run, name, before] :
         {std::tuple{firstRun, "b1", NumberedList(100001, 160000, 2)},
          std::tuple{second, "b2", NumberedList(100000, 160000, 2)}}) {
      ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 10) << run.err;
      EXPECT_TRUE(Read(name) == (run.exitCode == 0 ? merged1 : before)) << name;
      refused += run.exitCode == 10;
    }
    EXPECT_FALSE(Exists(Path(tempName)));
  }
  std::printf("two runs at once: %d of 60 runs refused with code 10\n", refused);

  Write("b1", merged1);
  const TwyneRun whileStalled = RunStalled({"pipe", "b1"}, [&](pid_t) {
    EXPECT_EQ(Run({"a2", "b2"}, Answering("y")).exitCode, 10);
  }, "0\r\n");
  EXPECT_EQ(whileStalled.exitCode, 0);
  EXPECT_TRUE(Read("b1") == "0\r\n" + merged1);
}

// A tmpfs too small for the list and its replacement, else /dev/full as output.
TEST_F(Faults, AFullFileSystemLeavesTheFileAsItWasAndNoTemporaryFile) {
  const std::string disk = Path("disk");
  mkdir(disk.c_str(), 0755);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
    Prepare(modes[1]);
    const TwyneRun run = Run({"odd", "even", "/dev/full"});
    EXPECT_EQ(run.exitCode, 101);
    GTEST_SKIP() << "a small tmpfs cannot be mounted here; /dev/full only";
  }
  const std::string list = NumberedList(1000000, 1000000 + 700000 / 9, 1);  // 700 kB
  const ModeCase onDisk[] = {
      {"one name", {"disk/list", "/K"}, "disk/list"},
      {"two names", {"small", "disk/list"}, "disk/list"},
      {"three names, new output", {"list", "small", "disk/new"}, "disk/new"},
      {"three names over an existing file", {"list", "small", "disk/list"}, "disk/list"},
  };
  Write("small", "0\r\n");
  Write("list", list);
  for (const ModeCase& mode : onDisk) {
    SCOPED_TRACE(mode.what);
    WriteFile(disk + "/list", list);
    const TwyneRun run = Run(mode.names, Answering("y"));
    EXPECT_EQ(run.exitCode, 101);
    EXPECT_TRUE(run.err.ends_with("Runtime error 101 at write of output.\n")) << run.err;
    EXPECT_TRUE(ReadFile(disk + "/list") == list);
    EXPECT_EQ(DirectoryEntries(disk), Names{"list"});
  }
  umount(disk.c_str());
}

}  // namespace
