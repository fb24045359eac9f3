// Runs of the built program: exit codes, messages and the files left behind.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "twyne_fixture.h"
#include "usage_screen.h"

namespace {

TEST_F(TwyneRuns, WithoutParametersShowsTheUsageScreenInTheLocalesCharacterSet) {
  // No parameters at all give the usage screen on standard output with code 0.
  const TwyneRun plain = Run({});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.out, UsageScreen(false));
  EXPECT_EQ(plain.err, "");
  // Blank and empty parameters count as none. In a UTF-8 locale, the screen's last character is
  // written in UTF-8.
  const TwyneRun blanks = Run({" ", ""}, InLocale("C.UTF-8"));
  EXPECT_EQ(blanks.exitCode, 0);
  EXPECT_EQ(blanks.out, UsageScreen(true));
  EXPECT_TRUE(blanks.out.ends_with("Happy Merging! \xe2\x98\xbb\n"));  // U+263B
  // In the C locale, the same character is the single byte 0x02.
  EXPECT_TRUE(plain.out.ends_with("Happy Merging! \x02\n"));
}

// The two long options every Linux program answers; any other parameter,
// however like them, keeps its meaning.
TEST_F(TwyneRuns, HelpAndVersionAnswerOnStandardOutput) {
  // Checked at the end, to show that no case read "f" as a list to replace.
  Write("f", "a\n");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
  };
  // --help wins wherever it stands, and a leading --version wins over a later --help. "--HELP" and
  // "-h" are taken as names not found (code 1), and "--versions" as a missing second name (code
  // 2).
  const Case cases[] = {
      {{"--help"}, 0, UsageScreen(false)},
      {{"--version"}, 0, "twyne 1.18\n"},
      {{"f", "/k", "--help"}, 0, UsageScreen(false)},
      {{"--version", "--help"}, 0, "twyne 1.18\n"},
      {{"--HELP"}, 1, ""},
      {{"-h"}, 1, ""},
      {{"f", "--versions"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const TwyneRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    // Standard error is checked only for successes, since the refusals' messages are tested
    // elsewhere.
    if (c.exitCode == 0) {
      EXPECT_EQ(run.err, "");
    }
  }
  EXPECT_EQ(Read("f"), "a\n");
}

// Reports never mix with a merged list sent to standard output.
TEST_F(TwyneRuns, ReportsGoToStandardErrorAndOnlyTheListToStandardOutput) {
  Write("a", "a\n");
  Write("b", "b\n");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
  };
  // A successful merge to /dev/stdout writes only the list. Each refusal or failure writes nothing
  // to standard output and its report to standard error. An option is reported in upper case, so
  // "/x" appears as "/X".
  const Case cases[] = {
      {{"a", "b", "/dev/stdout"}, 0, "a\nb\n", ""},
      {{"a", "missing", "/dev/stdout"}, 2, "",
       "\nAborting - \"" + Path("missing") + "\" not found.\n" + helpLine},
      {{"a", "b", "/dev/stdout", "/x"}, 8, "", "\nAborting - \"/X\" is not a valid option.\n" + helpLine},
      {{"/proc/self/mem", "b", "/dev/stdout"}, 100, "", "Runtime error 100 at read of input.\n"},
  };
  for (const Case& c : cases) {
    const TwyneRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(TwyneRuns, RefusedCommandLinesReportTheirCodeAndCreateNothing) {
  Write("f", "a\r\n");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string lines;
  };
  // Codes 1 to 8 each have their own message. For "." the message names the full directory, since
  // a directory is not taken as a list.
  const Case cases[] = {
      {{"missing"}, 1, "Aborting - \"" + Path("missing") + "\" not found.\n"},
      {{"f", "missing", "out"}, 2, "Aborting - \"" + Path("missing") + "\" not found.\n"},
      {{"m1", "m2"}, 3, "Aborting - \"" + Path("m1") + "\" not found.\n         - \"" +
                           Path("m2") + "\" not found.\n"},
      {{"a", "b", "c", "d", "e", "f"}, 4, "Aborting - too many parameters on the command line.\n"},
      {{"f", "/c", "/d", "/k"}, 5, "Aborting - incorrect use of parameters and/or options.\n"},
      {{"/K"}, 6, "Aborting - no filename specified.\n"},
      {{"a", "b", "c", "d"}, 7, "Aborting - there is a maximum of three filenames.\n"},
      {{"f", "/q"}, 8, "Aborting - \"/Q\" is not a valid option.\n"},
      {{"f", "."}, 2, "Aborting - \"" + dir.path + "\" not found.\n"},  // a directory is no list
  };
  for (const Case& c : cases) {
    const TwyneRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.lines;
    // Every refusal starts with a blank line and ends with the help line.
    EXPECT_EQ(run.err, "\n" + c.lines + helpLine);
    EXPECT_EQ(run.out, "");
  }
  // Only "f" remains, so no refused run created anything.
  EXPECT_EQ(DirectoryEntries(dir.path), std::vector<std::string>{"f"});
}

TEST_F(TwyneRuns, ThreeNamesWriteANewFileWithoutAQuestion) {
  Write("a", "apple\r\ncherry\r\n");
  Write("b", "banana\r\ncherry\r\n");
  // The /k option may stand between names. The merged result keeps the CRLF line ends and both
  // "cherry" lines.
  const TwyneRun run = Run({"a", "/k", "b", "merged"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(Read("merged"), "apple\r\nbanana\r\ncherry\r\ncherry\r\n");
  EXPECT_EQ(Read("a"), "apple\r\ncherry\r\n");
  EXPECT_EQ(Read("b"), "banana\r\ncherry\r\n");
}

TEST_F(TwyneRuns, AnExistingOutputIsOverwrittenOnlyAfterAYes) {
  Write("a", "a\n");
  Write("b", "b\n");
  // "n", an empty input (end of input at once) and Escape are all taken as no: the run succeeds
  // and "out" is untouched.
  for (const char* answer : {"n", "", "\x1b"}) {
    Write("out", "old\n");
    const TwyneRun run = Run({"a", "b", "out"}, Answering(answer));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.substr(0, Question(Path("out")).size()), Question(Path("out")));
    EXPECT_EQ(Read("out"), "old\n");
  }
  const TwyneRun yes = Run({"a", "b", "out"}, Answering("y"));
  EXPECT_EQ(yes.exitCode, 0);
  EXPECT_EQ(yes.out, "");
  // The run echoes the answer after the question.
  EXPECT_EQ(yes.err, Question(Path("out")) + "y\n");
  EXPECT_EQ(Read("out"), "a\nb\n");
}

TEST_F(TwyneRuns, AnEmptyMergeDeletesTheOutputAndLeavesAReplacedFileAlone) {
  // "a" is empty and "b" holds only a Ctrl-Z mark, so the merge has no lines.
  Write("a", "");
  Write("b", "\x1a");
  Write("out", "old\n");
  EXPECT_EQ(Run({"a", "b", "out"}, Answering("Y")).exitCode, 0);
  EXPECT_FALSE(Exists(Path("out")));
  // With two names, the empty result does not replace "b", which keeps its Ctrl-Z byte.
  EXPECT_EQ(Run({"a", "b"}, Answering("y")).exitCode, 0);
  EXPECT_EQ(Read("b"), "\x1a");
  EXPECT_EQ(DirectoryEntries(dir.path), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TwyneRuns, TwoNamesReplaceTheSecondKeepingItsPermissions) {
  Write("a", "apple\nfig\n");
  Write("b", "banana\nfig\n");
  chmod(Path("b").c_str(), 0640);
  const TwyneRun no = Run({"a", "b"}, Answering("N"));
  EXPECT_EQ(no.exitCode, 0);
  EXPECT_EQ(no.err, Question(Path("b")) + "N\n");
  EXPECT_EQ(Read("b"), "banana\nfig\n");

  const TwyneRun yes = Run({"a", "b"}, Answering("y"));
  EXPECT_EQ(yes.exitCode, 0);
  EXPECT_EQ(Read("b"), "apple\nbanana\nfig\n");
  EXPECT_EQ(Read("a"), "apple\nfig\n");
  struct stat status;
  stat(Path("b").c_str(), &status);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(DirectoryEntries(dir.path), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TwyneRuns, OneNameRemovesRepeatsInPlaceAndNamesTheFileByItsFullPath) {
  mkdir(Path("sub").c_str(), 0755);
  Write("List.txt", "a\r\na\r\nB\r\nb\r\n");
  // "sub/../List.txt" resolves to "List.txt", and the question shows its full path. With /C, lines
  // that differ only in case count as repeats, and the first spelling is kept.
  const TwyneRun run = Run({"sub/../List.txt", "/C"}, Answering("y"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, Question(Path("List.txt")) + "y\n");
  EXPECT_EQ(Read("List.txt"), "a\r\nB\r\n");
}

TEST_F(TwyneRuns, AnOutputThatIsAnInputIsRefusedBeforeTheQuestion) {
  Write("a", "a\n");
  Write("b", "b\n");
  ASSERT_EQ(symlink("a", Path("link").c_str()), 0);
  // "link" leads to the input "a", so it is refused with code 9 before the question. Naming "b" as
  // both input and output is refused the same way.
  const TwyneRun run = Run({"a", "b", "link"}, Answering("y"));
  EXPECT_EQ(run.exitCode, 9);
  EXPECT_EQ(run.err, "\nAborting - \"" + Path("link") + "\" is named as an input and as the output.\n" + helpLine);
  EXPECT_EQ(Read("a"), "a\n");
  EXPECT_EQ(Run({"a", "b", "b"}, Answering("y")).exitCode, 9);
  EXPECT_EQ(Read("b"), "b\n");
}

TEST_F(TwyneRuns, AnExistingTemporaryFileIsNeverReused) {
  Write("a", "a\n");
  Write("b", "b\n");
  Write(tempName, "an earlier result\n");
  const TwyneRun run = Run({"a", "b"}, Answering("y"));
  EXPECT_EQ(run.exitCode, 10);
  EXPECT_TRUE(run.err.ends_with("\nAborting - \"" + Path(tempName) +
                                "\" already exists; move it away and try again.\n" + helpLine))
      << run.err;
  EXPECT_EQ(Read(tempName), "an earlier result\n");
  EXPECT_EQ(Read("b"), "b\n");

  // Not even through a symbolic link to a file that does not exist yet.
  unlink(Path(tempName).c_str());
  // A dangling symbolic link under the temporary name is also refused, and the run does not create
  // the file it points to.
  ASSERT_EQ(symlink("target", Path(tempName).c_str()), 0);
  EXPECT_EQ(Run({"a", "b"}, Answering("y")).exitCode, 10);
  EXPECT_FALSE(Exists(Path("target")));
}

TEST_F(TwyneRuns, DataAfterCtrlZInTheReplacedFileStopsTheReplacement) {
  Write("a", "a\r\n");
  // "b" has a line after its Ctrl-Z mark, so replacing it would lose data. The run stops with code
  // 11.
  Write("b", "b\r\n\x1a" "c\r\n");
  const TwyneRun run = Run({"a", "b"}, Answering("y"));
  EXPECT_EQ(run.exitCode, 11);
  EXPECT_TRUE(run.err.ends_with("\nAborting - \"" + Path("b") +
                                "\" has data after its end-of-file mark (Ctrl-Z); nothing was replaced.\n" +
                                helpLine))
      << run.err;
  EXPECT_EQ(Read("b"), "b\r\n\x1a" "c\r\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (std::vector<std::string>{"a", "b"}));

  // When only further marks follow the first one, "b" is replaced and the result has no marks.
  Write("b", "b\r\n\x1a\x1a");  // only more end marks: replaced
  EXPECT_EQ(Run({"a", "b"}, Answering("y")).exitCode, 0);
  EXPECT_EQ(Read("b"), "a\r\nb\r\n");
}

TEST_F(TwyneRuns, InputOutputFailuresEndWithTheSystemsNumber) {
  Write("a", "a\n");
  Write("b", "b\n");
  mkdir(Path("directory").c_str(), 0755);
  struct Case {
    std::vector<std::string> arguments;
    RunOptions options;
    int exitCode;
    std::string report;
  };
  // /dev/full fails the write (101). A missing directory (3) and a directory (5) fail creation of
  // the output. A limit of 5 open files leaves room for both inputs but not the output (4).
  const Case cases[] = {
      {{"a", "b", "/dev/full"}, Answering("y"), 101, "write of output"},
      {{"a", "b", "no/such/dir"}, {}, 3, "creation of output"},
      {{"a", "b", "directory"}, {}, 5, "creation of output"},  // before any question
      {{"a", "b", "new"}, WithFileLimit(5), 4, "creation of output"},
      {{"/proc/self/mem", "b", "new"}, {}, 100, "read of input"},
  };
  for (const Case& c : cases) {
    // File limits are not tried under the address sanitizer.
    if (c.options.fileLimit > 0 && underAddressSanitizer) continue;
    const TwyneRun run = Run(c.arguments, c.options);
    char number[8];
    // The report gives the code in three digits, so 3 appears as "003".
    snprintf(number, sizeof number, "%03d", c.exitCode);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.report;
    EXPECT_EQ(run.err, "Runtime error " + std::string(number) + " at " + c.report + ".\n");
  }
}

// One line of 48 MiB through a pipe, which hands it over in small pieces:
// memory for it is at most twice its length, three times when case is ignored.
TEST_F(TwyneRuns, ALongLineFromAPipeTakesAtMostTwiceItsLengthInMemory) {
  // 48L << 20 = 50331648 bytes, with no line end of its own.
  constexpr long length = 48L << 20;
  Write("b", "b\n");
  for (const char* option : {"/K", "/C"}) {
    const std::string pipe = Path("pipe");
    mkfifo(pipe.c_str(), 0644);
    unlink(Path("out").c_str());
    const StartedTwyne started = StartTwyne({"pipe", "b", "out", option}, dir.path);
    const int writer = open(pipe.c_str(), O_WRONLY);
    // Writes of 64 KiB take 768 writes to send the whole line.
    const std::string piece(1 << 16, 'x');
    for (long sent = 0; sent < length; sent += piece.size()) {
      ASSERT_EQ(write(writer, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    }
    close(writer);
    const TwyneRun run = FinishTwyne(started);
    unlink(pipe.c_str());
    EXPECT_EQ(run.exitCode, 0);
    struct stat status;
    stat(Path("out").c_str(), &status);
    // The output is the line plus 3 bytes: "b\n" and the line end the run adds.
    EXPECT_EQ(status.st_size, length + 3);  // "b\n" and the long line with its line end
#if !defined(TWYNE_ADDRESS_SANITIZER)
    // /K allows 2 × 50331648 + 8 MiB = 109051904 bytes; /C allows 3 × 50331648 + 8 MiB =
    // 159383552. peakKib is multiplied by 1024 to compare bytes.
    const long allowed = (std::string(option) == "/C" ? 3 : 2) * length + (8L << 20);
    EXPECT_LE(run.peakKib * 1024, allowed) << option;
#endif
  }
}

}  // namespace
