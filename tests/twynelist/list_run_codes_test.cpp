// The exit codes a run of the engine ends with once its command line is
// taken, each with its message on standard error, and nothing left behind.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "list_process.h"

namespace {

using Names = std::vector<std::string>;

// what labels the case in SCOPED_TRACE, and prepare fills the fresh temporary directory before the
// run. message is compared only with the end of standard error.
struct CodeCase {
  const char* what;
  std::function<void(const TempDirectory&)> prepare;
  Names arguments;
  int code;
  std::string message;  // @ stands for the directory's path
};

// Two inputs already in order, so a merge of them gives a, b, c.
void Lists(const TempDirectory& dir) {
  WriteFile(dir / "one", "a\nc\n");
  WriteFile(dir / "two", "b\n");
}

std::string InDirectory(std::string message, const std::string& directory) {
  // Every '@' is replaced, searching from the start each time. For example, "@/one" in directory
  // "/tmp/x" becomes "/tmp/x/one".
  for (size_t at; (at = message.find('@')) != std::string::npos;) message.replace(at, 1, directory);
  return message;
}

// The "overwrite question answered N" row relies on the "n" each run gets on standard input to
// refuse replacing two, giving code 1. The "output is file 1 under another name" row uses a hard
// link, so the same file under a second name is expected to give 24. The "ends before its first
// line" row starts file 2 with the 0x1A end mark.
const CodeCase codeCases[] = {
    {"file 1 not found", [](auto& d) { WriteFile(d / "two", "b\n"); }, {"one", "two", "out"}, 11,
     "twynelist: input file \"@/one\" not found.\n"},
    {"file 2 not found", [](auto& d) { WriteFile(d / "one", "a\n"); }, {"one", "two", "out"}, 12,
     "twynelist: input file \"@/two\" not found.\n"},
    {"neither found", [](auto&) {}, {"one", "two"}, 13,
     "twynelist: input file \"@/one\" not found.\ntwynelist: input file \"@/two\" not found.\n"},
    {"a directory is not an input", [](auto& d) { mkdir((d / "one").c_str(), 0700); }, {"one", "/O"},
     11, "twynelist: input file \"@/one\" not found.\n"},
    {"file 1 empty", [](auto& d) { WriteFile(d / "one", ""), WriteFile(d / "two", "b\n"); },
     {"one", "two", "out"}, 9, "twynelist: input file \"@/one\" is empty.\n"},
    {"file 2 empty", [](auto& d) { WriteFile(d / "one", "a\n"), WriteFile(d / "two", ""); },
     {"one", "two", "/O"}, 10, "twynelist: input file \"@/two\" is empty.\n"},
    {"one file, empty", [](auto& d) { WriteFile(d / "one", ""); }, {"one", "/O"}, 9,
     "twynelist: input file \"@/one\" is empty.\n"},
    {"file 1 only blank lines", [](auto& d) { WriteFile(d / "one", " \n\t\r\n\n"), WriteFile(d / "two", "b\n"); },
     {"one", "two", "out"}, 14, "twynelist: input file \"@/one\" has nothing to process.\n"},
    {"file 2 ends before its first line",
     [](auto& d) { WriteFile(d / "one", "a\n"), WriteFile(d / "two", "\x1A" "b\n"); },
     {"one", "two", "out"}, 15, "twynelist: input file \"@/two\" has nothing to process.\n"},
    {"output in a folder that does not exist", Lists, {"one", "two", "none/out"}, 3,
     "twynelist: invalid path for output file \"@/none/out\".\ntwynelist: No such file or directory\n"},
    {"file to replace without write permission",
     [](auto& d) { Lists(d), chmod((d / "two").c_str(), 0444); }, {"one", "two", "/O"}, 5,
     "twynelist: access denied for output file \"@/two\".\ntwynelist: Permission denied\n"},
    {"temporary file left by another run", [](auto& d) { Lists(d), WriteFile(d / "#temp_m#.$$$", "x"); },
     {"one", "two", "/O"}, 6,
     "twynelist: unknown file/system error for temporary file \"@/#temp_m#.$$$\".\n"
     "twynelist: it already exists; move it away and try again\n"},
    {"output is file 1 under another name",
     [](auto& d) { Lists(d); EXPECT_EQ(0, link((d / "one").c_str(), (d / "same").c_str())); },
     {"one", "two", "same"}, 24, "twynelist: cannot use filename \"@/same\" more than once.\n"},
    {"overwrite question answered N", Lists, {"one", "two"}, 1, "twynelist: terminated by user.\n"},
    {"a record out of sequence halts the merge",
     [](auto& d) { WriteFile(d / "one", "a\nc\nb\n"), WriteFile(d / "two", "b\n"); },
     {"one", "two", "out"}, 75,
     "twynelist: seq (out of sequence record) error; see file \"@/one\" for point of error.\n"
     "twynelist: line 3\n"},
};

TEST(TwynelistExitCodes, EachRefusalEndsWithItsCodeAndMessage) {
  for (const CodeCase& c : codeCases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    c.prepare(dir);
    // The listing is taken after prepare and before the run, so the check below tests only what
    // the run itself made or removed.
    const Names before = DirectoryEntries(dir.path);
    // Every run gets "n" on standard input. Rows that ask no question never read it.
    const ProgramRun run = RunTwynelist(c.arguments, dir.path, "n");
    EXPECT_EQ(run.exitCode, c.code);
    const std::string message = InDirectory(c.message, dir.path);
    // Only the last message.size() bytes of err are compared. std::min keeps substr's start from
    // going below zero when err is shorter, in which case all of err is compared and the mismatch
    // shows it.
    EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), message.size())), message)
        << run.err;
    EXPECT_EQ(run.out, "");
    // An equal listing means no temporary or output file was left behind and no input was removed.
    EXPECT_EQ(DirectoryEntries(dir.path), before) << "nothing made, nothing removed";
  }
}

// Each input is 5001 bytes, but files the run writes may grow to only 4096. Replacing two
// therefore fails, and code 80 is expected with no temporary file left.
TEST(TwynelistExitCodes, AFullDiskIsFatal) {
  TempDirectory dir;
  WriteFile(dir / "one", std::string(5000, 'a') + "\n");
  WriteFile(dir / "two", std::string(5000, 'b') + "\n");
  const ProgramRun run =
      FinishProgram(StartProgram(TwynelistProgram(), {"one", "two", "/O"}, dir.path, "", 4096));
  EXPECT_EQ(run.exitCode, 80);
  EXPECT_TRUE(run.err.starts_with("twynelist: FATAL ERROR:  disk full\n")) << run.err;
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"one", "two"}));
}

// File 1 is a pipe that the test feeds, so that the merge is under way, its
// temporary file made, when Ctrl-C comes.
struct PipedRun {
  // Fields are built in order: the directory must exist before the FIFO inside it is made and the
  // program is started there.
  TempDirectory dir;
  int feed = -1;
  StartedProgram started;

  explicit PipedRun(const Names& options) {
    mkfifo((dir / "one").c_str(), 0600);
    WriteFile(dir / "two", "b\n");
    // O_RDWR keeps a writer end open in the test, so the program sees no end of file until feed is
    // closed. O_CLOEXEC keeps the child from inheriting that writer end across exec.
    feed = open((dir / "one").c_str(), O_RDWR | O_CLOEXEC);
    Names arguments{"one", "two", "/O"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    started = StartProgram(TwynelistProgram(), arguments, dir.path);
    // The first line is written only after the start, so the program reads it from the pipe and
    // then blocks waiting for more.
    EXPECT_EQ(write(feed, "a\n", 2), 2);
  }
  ~PipedRun() { close(feed); }

  // Polls up to 1000 times at 10 ms, about ten seconds, until the temporary file exists and the
  // process is blocked in read on the pipe.
  bool MergeUnderWay() const {
    for (int i = 0; i < 1000; ++i) {
      if (Exists(dir / "#temp_m#.$$$") && WaitingInRead(started.pid)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

TEST(TwynelistExitCodes, CtrlCAbortsTheMergeAndRemovesItsTemporaryFile) {
  PipedRun piped({});
  ASSERT_TRUE(piped.MergeUnderWay());
  // SIGINT is the signal Ctrl-C sends.
  kill(piped.started.pid, SIGINT);
  const ProgramRun run = FinishProgram(piped.started);
  EXPECT_EQ(run.exitCode, 84);
  EXPECT_EQ(run.err, "\ntwynelist: ^C abort\n");
  EXPECT_EQ(DirectoryEntries(piped.dir.path), (Names{"one", "two"}));
  // two, the file that /O would replace, keeps its original contents after the abort.
  EXPECT_EQ(ReadFile(piped.dir / "two"), "b\n");
}

TEST(TwynelistExitCodes, CtrlCIsIgnoredWhileMergingWhenTurnedOff) {
  // With "/^C-" and "/Q" the SIGINT is expected to be ignored, so the merge goes on to finish.
  PipedRun piped({"/^C-", "/Q"});
  ASSERT_TRUE(piped.MergeUnderWay());
  kill(piped.started.pid, SIGINT);
  // Sending the rest of file 1 and then closing the pipe gives the program its end of file.
  ASSERT_EQ(write(piped.feed, "c\n", 2), 2);
  close(piped.feed);
  // Setting feed to -1 stops the destructor from closing the same number again, which could by
  // then belong to another file.
  piped.feed = -1;
  const ProgramRun run = FinishProgram(piped.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The merge of a, c with b replaces two with all three lines in order.
  EXPECT_EQ(ReadFile(piped.dir / "two"), "a\nb\nc\n");
}

// A run that ends early still ends its log, with its exit code.
TEST(TwynelistExitCodes, ARunThatEndsEarlyEndsItsLogWithItsCode) {
  // Both early endings must close TWYNE.LOG with these lines, differing only in the exit code.
  const std::string end80 = "  ended early\n  exit code: 80\n\n", end84 = "  ended early\n  exit code: 84\n\n";
  {
    TempDirectory dir;
    WriteFile(dir / "one", std::string(5000, 'a') + "\n");
    WriteFile(dir / "two", std::string(5000, 'b') + "\n");
    // This is the same full-disk setup as AFullDiskIsFatal, with /L added so that the run keeps a
    // log in its directory.
    const ProgramRun run =
        FinishProgram(StartProgram(TwynelistProgram(), {"one", "two", "/O", "/L"}, dir.path, "", 4096));
    EXPECT_EQ(run.exitCode, 80);
    const std::string log = ReadFile(dir / "TWYNE.LOG");
    EXPECT_TRUE(log.starts_with("twynelist run of ")) << log;
    EXPECT_TRUE(log.ends_with(end80)) << log;
  }
  {
    // This is the same Ctrl-C abort as above, with /L added to keep a log.
    PipedRun piped({"/L"});
    ASSERT_TRUE(piped.MergeUnderWay());
    kill(piped.started.pid, SIGINT);
    EXPECT_EQ(FinishProgram(piped.started).exitCode, 84);
    const std::string log = ReadFile(piped.dir / "TWYNE.LOG");
    EXPECT_TRUE(log.starts_with("twynelist run of ")) << log;
    EXPECT_TRUE(log.ends_with(end84)) << log;
  }
}

}  // namespace
