// The ways a list could be lost or damaged while it is replaced, each closed:
// the file to be replaced is either left as it was or completely replaced.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "twyne_fixture.h"

namespace {

using Names = std::vector<std::string>;

// lstat does not follow a final symbolic link, so a link to a regular file counts as not regular
// here.
bool IsRegularFile(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Another run's temporary file under the same name is never renamed over the
// list nor deleted: the run stops and touches nothing.
TEST_F(TwyneRuns, ATemporaryFileReplacedDuringTheRunIsLeftAlone) {
  Write("b", "b\n");
  // Moves the run's own temporary file aside to "moved" and puts a different file under the same
  // name, so the name now leads to a file the run did not create.
  const auto takeOver = [&](pid_t) {
    rename(Path(tempName).c_str(), Path("moved").c_str());
    Write(tempName, "another run's result\n");
  };
  // The run has made its temporary file and answered "y" before takeOver runs; the "a\n" sent
  // afterwards lets it reach the point where it would rename.
  const TwyneRun finished = RunStalled({"pipe", "b"}, takeOver, "a\n");
  EXPECT_EQ(finished.exitCode, 12);
  EXPECT_EQ(finished.err,
            Question(Path("b")) + "y\n" +
                Aborting(Path(tempName), " was moved or replaced during the run; nothing was replaced."));
  EXPECT_EQ(Read("b"), "b\n");
  // The other run's file is neither renamed over "b" nor deleted by the aborting run.
  EXPECT_EQ(Read(tempName), "another run's result\n");

  // Clears the foreign file so the second run can make its own temporary file rather than finding
  // one already there.
  unlink(Path(tempName).c_str());
  // Same take-over, but the run is interrupted before the pipe delivers anything. Its cleanup on
  // SIGINT must also leave the foreign file alone.
  const TwyneRun interrupted = RunStalled({"pipe", "b"}, [&](pid_t pid) {
    takeOver(pid);
    kill(pid, SIGINT);
  });
  // A run ended by a signal leaves exitCode at -1 and sets signal instead.
  EXPECT_EQ(interrupted.signal, SIGINT);
  EXPECT_EQ(Read("b"), "b\n");
  EXPECT_EQ(Read(tempName), "another run's result\n");
}

// Whatever happened to the file to be replaced after it was read, the newer
// state stays and the run says so.
TEST_F(TwyneRuns, AFileChangedDuringTheRunIsNotReplaced) {
  struct Case {
    const char* what;
    Names names;
    std::function<void(TwyneRuns&)> change;
    std::string changedName;
  };
  // Each change happens while the run is held up on the pipe, after it has read the file. The
  // third case changes an input rather than the output, and the fourth creates an output that did
  // not exist when the run started.
  const Case cases[] = {
      {"replaced by a newer list", {"pipe", "b"},
       [](TwyneRuns& t) {
         t.Write("new", "newer\n");
         rename(t.Path("new").c_str(), t.Path("b").c_str());
       }, "b"},
      {"appended to", {"pipe", "b"}, [](TwyneRuns& t) { t.Write("b", "b\nmore\n"); }, "b"},
      {"an input truncated", {"b", "pipe", "out"},
       [](TwyneRuns& t) { EXPECT_EQ(truncate(t.Path("b").c_str(), 0), 0); }, "b"},
      {"created while the run went on", {"pipe", "b", "out"},
       [](TwyneRuns& t) { t.Write("out", "someone else's\n"); }, "out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores "b" and removes "out" on each pass, because earlier cases rewrote or truncated "b"
    // and the fourth case creates "out".
    Write("b", "b\n");
    unlink(Path("out").c_str());
    const TwyneRun run = RunStalled(c.names, [&](pid_t) { c.change(*this); }, "a\n");
    EXPECT_EQ(run.exitCode, 13);
    const std::string report =
        Aborting(Path(c.changedName), " changed while it was being merged; nothing was replaced.");
    // Matches only the end, because a two-name run asks its question first, while a three-name run
    // into a missing "out" asks nothing.
    EXPECT_TRUE(run.err.ends_with(report)) << run.err;
    EXPECT_FALSE(Exists(Path(tempName)));
  }
  // After the loop, "out" still holds what the fourth case wrote.
  EXPECT_EQ(Read("out"), "someone else's\n");
}

// The run waits for the answer; meanwhile another program saves a newer list.
TEST_F(TwyneRuns, AFileReplacedWhileTheQuestionWaitsIsNotOverwritten) {
  Write("a", "a\n");
  Write("b", "b\n");
  // Uses a pipe for standard input so the answer arrives only when the test writes it.
  int answer[2];
  ASSERT_EQ(pipe(answer), 0);
  RunOptions waiting;
  waiting.standardInput = answer[0];
  // StartTwyne dups the read end for the run, so the test's copy can be closed right away.
  const StartedTwyne started = StartTwyne({"a", "b"}, dir.path, waiting);
  close(answer[0]);
  // Zeroed so the polling loop starts with no output seen.
  struct stat shown {};
  // Polls the captured standard error for up to 500 × 10 ms = 5 s. Bytes there mean the question
  // has been printed and the run is waiting.
  for (int i = 0; i < 500 && shown.st_size == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fstat(started.err, &shown);  // the question has appeared
  }
  // The rename gives "b" a new file in one step, after the run has read the old one but before it
  // gets its answer.
  Write("newer", "b\nc\n");
  rename(Path("newer").c_str(), Path("b").c_str());
  EXPECT_EQ(write(answer[1], "y", 1), 1);
  // Closing gives the run end of input after the single "y".
  close(answer[1]);
  const TwyneRun run = FinishTwyne(started);
  EXPECT_EQ(run.exitCode, 13);
  EXPECT_EQ(run.err, Question(Path("b")) + "y\n" +
                         Aborting(Path("b"), " changed while it was being merged; nothing was replaced."));
  EXPECT_EQ(Read("b"), "b\nc\n");
  // Neither a temporary file nor "newer" is left behind.
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"a", "b"}));
}

TEST_F(TwyneRuns, OnlyRegularFilesAreReplacedAndDevicesAreWrittenAsStreams) {
  Write("a", "a\n");
  Write("b", "b\n");
  mkfifo(Path("fifo").c_str(), 0644);
  // mknod of a character device needs privilege, so the device cases run only when it succeeds.
  const bool haveDevice = mknod(Path("mynull").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  for (const char* name : {"fifo", "mynull"}) {
    if (std::string(name) == "mynull" && !haveDevice) continue;
    // Each non-regular file is named alone, to be replaced in place, and as the second of two
    // names.
    for (const Names& names : {Names{name}, Names{"a", name}}) {
      const TwyneRun run = Run(names, Answering("y"));
      EXPECT_EQ(run.exitCode, 14) << name;
      // Refused before the question.
      EXPECT_EQ(run.err, Aborting(Path(name), " is not a regular file; nothing was replaced."));
      // The name still leads to the FIFO or device, not to a regular file put in its place.
      EXPECT_FALSE(IsRegularFile(Path(name)));
    }
  }
  // As a third name, /dev/stdout is written as a stream, with no question and no temporary file.
  const TwyneRun toStandardOutput = Run({"a", "b", "/dev/stdout"});
  EXPECT_EQ(toStandardOutput.exitCode, 0);
  EXPECT_EQ(toStandardOutput.out, "a\nb\n");
  EXPECT_EQ(toStandardOutput.err, "");
  if (haveDevice) {
    const TwyneRun toDevice = Run({"a", "b", "mynull"});
    EXPECT_EQ(toDevice.exitCode, 0);
    EXPECT_EQ(toDevice.err, "");
    EXPECT_FALSE(IsRegularFile(Path("mynull")));
    // All three names are the device, so nothing is read and the merge is empty. The device node
    // survives instead of being removed as an empty merge's output would be.
    const TwyneRun emptyToDevice = Run({"mynull", "mynull", "mynull"});  // empty merge
    EXPECT_EQ(emptyToDevice.exitCode, 0);
    EXPECT_TRUE(Exists(Path("mynull")));
  }
  EXPECT_EQ(DirectoryEntries(dir.path), haveDevice ? (Names{"a", "b", "fifo", "mynull"}) : (Names{"a", "b", "fifo"}));
}

// A third name gets the result the way an in-place merge does.
TEST_F(TwyneRuns, ThreeNamesLeaveTheOldOutputWholeUntilTheNewOneIsComplete) {
  Write("b", "b\n");
  Write("out", "old\n");
  // Interrupted while the temporary file for "out" exists: the old output stays whole and the
  // temporary file is gone.
  const TwyneRun interrupted = RunStalled({"pipe", "b", "out"}, [](pid_t pid) { kill(pid, SIGINT); });
  EXPECT_EQ(interrupted.signal, SIGINT);
  EXPECT_EQ(Read("out"), "old\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"b", "out"}));

  // Reading /proc/self/mem fails, so the run ends with code 100 and "out" keeps its old contents.
  const TwyneRun readFailure = Run({"/proc/self/mem", "b", "out"}, Answering("y"));
  EXPECT_EQ(readFailure.exitCode, 100);
  EXPECT_EQ(Read("out"), "old\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"b", "out"}));

  // Gives "out" a mode that differs from a new file's, so the check below shows the mode was
  // copied from the old file.
  chmod(Path("out").c_str(), 0640);
  EXPECT_EQ(Run({"b", "b", "out"}, Answering("y")).exitCode, 0);
  EXPECT_EQ(Read("out"), "b\n");
  struct stat status;
  stat(Path("out").c_str(), &status);
  // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
  // sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(TwyneRuns, AnEmptyMergeRemovesALinkNamedAsOutputButNotItsTarget) {
  Write("empty", "");
  Write("target", "kept\n");
  ASSERT_EQ(symlink("target", Path("link").c_str()), 0);
  // The merge of "empty" with itself is empty, so the output is removed. Removing the link does
  // not touch the file it points to.
  const TwyneRun run = Run({"empty", "empty", "link"}, Answering("y"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(Exists(Path("link")));
  EXPECT_EQ(Read("target"), "kept\n");
}

// Names are opened as given; ".." after a symbolic link leads where the
// system says, and names the system rejects are not found.
TEST_F(TwyneRuns, NamesLeadWhereTheSystemResolvesThem) {
  mkdir(Path("real").c_str(), 0755);
  mkdir(Path("real/sub").c_str(), 0755);
  ASSERT_EQ(symlink("real/sub", Path("link").c_str()), 0);
  Write("list", "here\nhere\n");
  Write("real/list", "there\nthere\n");
  Write("f1", "f\n");
  // The fixture's directory may itself be reached through symbolic links, and the question shows
  // the fully resolved name.
  char* resolved = realpath(dir.path.c_str(), nullptr);
  const std::string realDir = resolved;
  free(resolved);

  // "link" leads to real/sub, so ".." from there is "real", and the name resolves to real/list.
  // Its two equal lines become one.
  const TwyneRun run = Run({"link/../list"}, Answering("y"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, Question(realDir + "/real/list") + "y\n");
  EXPECT_EQ(Read("real/list"), "there\n");
  // The list that dropping "link/.." from the name would have picked is untouched.
  EXPECT_EQ(Read("list"), "here\nhere\n");

  // "nosuchdir" does not exist, so the system finds nothing even though ".." would cancel it in
  // the text.
  EXPECT_EQ(Run({"nosuchdir/../f1"}, Answering("y")).exitCode, 1);
  // A trailing slash after a regular file is rejected by the system, so "f1/" is not found and
  // "f1" stays as it was.
  EXPECT_EQ(Run({"f1/"}, Answering("y")).exitCode, 1);
  EXPECT_EQ(Read("f1"), "f\n");
}

TEST_F(TwyneRuns, AReadOnlyFileIsNeverReplaced) {
  Write("a", "a\n");
  Write("b", "b\n");
  Write("out", "old\n");
  chmod(Path("b").c_str(), 0444);
  chmod(Path("out").c_str(), 0444);
  // One, two and three names, where the file to be replaced is "b", "b" and "out" in turn. Each is
  // refused with code 5 before any question.
  for (const Names& names : {Names{"b"}, Names{"a", "b"}, Names{"a", "b", "out"}}) {
    const TwyneRun run = Run(names, Answering("y"));
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.err, "Runtime error 005 at check of file to be replaced.\n");  // no question
  }
  EXPECT_EQ(Read("b"), "b\n");
  EXPECT_EQ(Read("out"), "old\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"a", "b", "out"}));
}

// A FileName3 that is written as a stream but leads to one of the inputs
// would feed the merge its own output and grow it until the disk is full.
TEST_F(TwyneRuns, AStreamThatIsAnInputIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* output;
    const char* input;  // the file standard output is appended to
  };
  const Case cases[] = {
      {"/dev/stdout", "a"},
      {"/dev/fd/1", "b"},
      {"/proc/self/fd/1", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    Write("a", "a\n");
    Write("b", "b\n");
    RunOptions appended;
    // The run's standard output is an input file opened for appending, so each output name reaches
    // that input through the descriptor.
    appended.standardOutput = open(Path(c.input).c_str(), O_WRONLY | O_APPEND);
    const TwyneRun run = Run({"a", "b", c.output}, appended);
    // StartTwyne uses this descriptor without duplicating it, so the test closes it after the run.
    close(appended.standardOutput);
    EXPECT_EQ(run.exitCode, 9);
    // Only the start and end of the message are checked, because the name it quotes is the one the
    // run resolved.
    EXPECT_TRUE(run.err.starts_with("\nAborting - \"")) << run.err;
    EXPECT_TRUE(run.err.ends_with("\" is named as an input and as the output.\n" + helpLine)) << run.err;
    // Neither input has grown, so nothing was written before the refusal.
    EXPECT_EQ(Read("a"), "a\n");
    EXPECT_EQ(Read("b"), "b\n");
  }
}

// A list in a directory the user may not write cannot be replaced, however
// writable the list itself: said before the question, as for a read-only list.
TEST_F(TwyneRuns, AListInADirectoryThatCannotBeWrittenIsRefusedBeforeTheQuestion) {
  Write("a", "a\n");
  mkdir(Path("locked").c_str(), 0755);
  Write("locked/list", "b\n");
  Write("locked/out", "old\n");
  chmod(Path("locked/list").c_str(), 0666);
  chmod(Path("locked/out").c_str(), 0666);
  // With "locked" at 0555, an unprivileged user cannot create or rename entries in it, though each
  // file inside is mode 0666.
  chmod(Path("locked").c_str(), 0555);
  chmod(dir.path.c_str(), 0755);  // the unprivileged user may look in
  struct Case {
    Names names;
    const char* place;
  };
  const Case cases[] = {
      {{"locked/list"}, "creation of temporary file"},
      {{"a", "locked/list"}, "creation of temporary file"},
      {{"a", "locked/list", "locked/out"}, "creation of output"},
  };
  RunOptions unprivileged = Answering("y");
  // Takes effect only when the test runs as root. Otherwise the test user, not being root, is
  // already kept out by the mode.
  unprivileged.asNobody = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const TwyneRun run = Run(c.names, unprivileged);
    EXPECT_EQ(run.exitCode, 5);
    // One or two names fail where the temporary file beside the list would be created; three names
    // fail where the output would be created.
    EXPECT_EQ(run.err, "Runtime error 005 at " + std::string(c.place) + ".\n");  // no question
  }
  EXPECT_EQ(Read("locked/list"), "b\n");
  EXPECT_EQ(Read("locked/out"), "old\n");
  // Until "locked" is writable again, only root could remove the entries in it.
  chmod(Path("locked").c_str(), 0755);
}

TEST_F(TwyneRuns, StandardInputThatIsAListNeverAnswersTheQuestion) {
  Write("b2", "b2\n");
  // Standard input is the first list, so it cannot also give the answer. The run answers N itself
  // and echoes it.
  const TwyneRun run = Run({"/dev/stdin", "b2"}, Answering("yak\n"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, Question(Path("b2")) + "N\n");
  EXPECT_EQ(Read("b2"), "b2\n");
  const TwyneRun threeNames = Run({"/dev/stdin", "b2", "out"}, Answering("yak\n"));
  EXPECT_EQ(threeNames.exitCode, 0);
  // With three names and no "out", no question is asked, and "yak\n" is merged as a list.
  EXPECT_EQ(Read("out"), "b2\nyak\n");
}

TEST_F(TwyneRuns, RunningOutOfMemoryIsAFatalErrorThatLeavesNothingBehind) {
#if defined(TWYNE_ADDRESS_SANITIZER)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  Write("b", "b\n");
  // ftruncate makes a sparse file of 256 << 20 = 268435456 zero bytes with no line end, so the
  // whole file is a single line.
  const int fd = open(Path("long").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(ftruncate(fd, 256 << 20), 0);  // one line of 256 MiB of zero bytes
  close(fd);
  RunOptions limited = Answering("y");
  // The limit of 128 << 20 bytes of address space is half the line's length, so holding the line
  // must fail.
  limited.memoryLimit = 128 << 20;
  const TwyneRun run = Run({"long", "b"}, limited);
  EXPECT_EQ(run.exitCode, 203);
  EXPECT_TRUE(run.err.ends_with("Runtime error 203 at allocation of memory.\n")) << run.err;
  EXPECT_EQ(Read("b"), "b\n");
  // The failed run leaves no temporary file.
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"b", "long"}));
}

TEST_F(TwyneRuns, AFileSizeLimitIsADiskFullThatLeavesTheInputWhole) {
  std::string list;
  // 100000 six-digit numbers with line ends make 700000 bytes, seven times the file size limit
  // below.
  for (int i = 100000; i < 200000; ++i) list += std::to_string(i) + "\n";
  Write("list", list);
  RunOptions limited = Answering("y");
  limited.fileSizeLimit = 100000;
  // One name with /k, so the result goes to a temporary file that hits the limit part way through.
  const TwyneRun run = Run({"list", "/k"}, limited);
  EXPECT_EQ(run.exitCode, 101);
  EXPECT_TRUE(run.err.ends_with("Runtime error 101 at write of output.\n")) << run.err;
  EXPECT_EQ(Read("list"), list);
  EXPECT_EQ(DirectoryEntries(dir.path), Names{"list"});
}

TEST_F(TwyneRuns, ReportsSayWhyAFileCouldNotBeUsed) {
  Write("a", "a\n");
  Write("b", "b\n");
  Write("locked", "x\n");
  // Mode 0 means the unprivileged user cannot open the file.
  chmod(Path("locked").c_str(), 0);
  chmod(dir.path.c_str(), 0755);  // the unprivileged user may look in
  RunOptions unprivileged;
  unprivileged.asNobody = true;
  const TwyneRun unreadable = Run({"locked", "b", "/dev/null"}, unprivileged);
  EXPECT_EQ(unreadable.exitCode, 5);
  EXPECT_EQ(unreadable.err, "Runtime error 005 at opening of input.\n");

  // The open-file limit is not tried under the address sanitizer.
  if (underAddressSanitizer) return;
  // With a limit of 4, the second input cannot be opened. Compare the limit of 5 in
  // InputOutputFailuresEndWithTheSystemsNumber, which fails only at the output.
  const TwyneRun tooMany = Run({"a", "b", "new"}, WithFileLimit(4));
  EXPECT_EQ(tooMany.exitCode, 4);
  EXPECT_EQ(tooMany.err, "Runtime error 004 at opening of input.\n");
}

// The result must get the old file's permissions (or a new file's), or
// nothing is replaced.
TEST_F(TwyneRuns, AResultThatCannotTakeItsPermissionsReplacesNothing) {
  Write("b", "b\nb\n");
  RunOptions noChmod = Answering("y");
  // A seccomp filter makes every fchmod in the run fail with EPERM.
  noChmod.failingCall = SYS_fchmod;
  // An in-place replacement of "b" and a new three-name output "new" both need fchmod, and both
  // are given up.
  for (const Names& names : {Names{"b"}, Names{"b", "b", "new"}}) {
    const TwyneRun run = Run(names, noChmod);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.err.ends_with("Runtime error 005 at copy of file mode.\n")) << run.err;
    EXPECT_EQ(Read("b"), "b\nb\n");
    // No temporary file and no "new" are left behind.
    EXPECT_EQ(DirectoryEntries(dir.path), Names{"b"});
  }
}

TEST_F(TwyneRuns, AbsoluteNamesWorkWhenTheCurrentDirectoryIsGone) {
  Write("a", "a\n");
  Write("b", "b\n");
  mkdir(Path("gone").c_str(), 0755);
  RunOptions deleted = Answering("y");
  // The child enters "gone" and removes it, so its working directory no longer exists and only the
  // absolute names can be reached.
  deleted.inDeletedDirectory = true;
  const TwyneRun run = RunTwyne({Path("a"), Path("b")}, Path("gone"), deleted);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Read("b"), "a\nb\n");
}

}  // namespace
