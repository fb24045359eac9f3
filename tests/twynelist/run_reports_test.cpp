// What a run tells about itself: the counts on standard error, the log
// file, the trash file with its header and footer, and Verbose.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "list_process.h"

namespace {

using Names = std::vector<std::string>;

// file 1 "a b c", file 2 "b c d": two cross-file duplicates.
void TwoLists(const TempDirectory& dir) {
  WriteFile(dir / "one", "a\nb\nc\n");
  WriteFile(dir / "two", "b\nc\nd\n");
}

ProgramRun RunOn(const TempDirectory& dir, Names options) {
  Names arguments{"one", "two", "out", "/O"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return RunTwynelist(arguments, dir.path);
}

// The search restarts one byte after each match, so overlapping matches count: Count("aaa", "aa")
// is 2.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RunReports, CountsGoToStandardErrorUnlessQuiet) {
  TempDirectory dir;
  TwoLists(dir);
  // The six records read hold two cross-file duplicates, "b" and "c" of file 2, which leaves four
  // written.
  EXPECT_NE(RunOn(dir, {}).err.find("twynelist: 6 records read, 4 written, 2 duplicates stripped, 0 error records.\n"),
            std::string::npos);
  EXPECT_NE(RunOn(dir, {"/K"}).err.find("6 records read, 6 written, 2 duplicates kept"), std::string::npos);
  EXPECT_EQ(RunOn(dir, {"/Q", "/V"}).err, "") << "quiet silences Verbose on the screen too";
}

TEST(RunReports, TheLogHoldsEveryRunAppended) {
  TempDirectory dir;
  TwoLists(dir);
  ASSERT_EQ(RunOn(dir, {"/L"}).exitCode, 0);
  // The first run's plain "/L" and this named "/LTWYNE.LOG" must both land in the same file, which
  // the runs append to.
  ASSERT_EQ(RunOn(dir, {"/LTWYNE.LOG", "/E"}).exitCode, 0);
  const std::string log = ReadFile(dir / "TWYNE.LOG");
  EXPECT_EQ(Count(log, "twynelist run of "), 2u);
  EXPECT_EQ(Count(log, "  command line: one two out /O /L\n"), 1u);
  EXPECT_NE(log.find("  file 1: \"" + dir / "one" + "\"\n  file 2: \"" + dir / "two" + "\"\n  result: \"" +
                     dir / "out" + "\"\n"),
            std::string::npos);
  EXPECT_NE(log.find("  records read: 6 (file 1: 3, file 2: 3)\n  records written: 4\n"
                     "  duplicates stripped: 2\n  error records: 0, stripped: 0\n  exit code: 0\n"),
            std::string::npos);
  EXPECT_EQ(log.find("duplicate in"), std::string::npos) << "only Verbose lists the duplicates";
}

TEST(RunReports, AHaltedRunLogsItsExitCode) {
  TempDirectory dir;
  WriteFile(dir / "one", "b\na\n");
  WriteFile(dir / "two", "c\n");
  // "b" before "a" in file 1 halts with the sequence code, and the log still records it.
  EXPECT_EQ(RunOn(dir, {"/LRUN.LOG"}).exitCode, 75);
  EXPECT_NE(ReadFile(dir / "RUN.LOG").find("  exit code: 75\n"), std::string::npos);
}

TEST(RunReports, VerboseListsDuplicatesAndErrorRecords) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\na\nb\n\nc\n");
  WriteFile(dir / "two", "b\nc\n");
  const ProgramRun screen = RunOn(dir, {"/V", "/E"});
  EXPECT_NE(screen.err.find("twynelist: duplicate in file 1 line 2: a\n"), std::string::npos);
  EXPECT_NE(screen.err.find("twynelist: duplicate in file 2 line 1: b\n"), std::string::npos);
  EXPECT_NE(screen.err.find("twynelist: empty error, written, in file 1 line 4: \n"), std::string::npos);

  // "/V1" leaves out duplicates inside one list but still reports those of file 2 against file 1.
  const ProgramRun first = RunOn(dir, {"/V1", "/E"});
  EXPECT_EQ(first.err.find("file 1 line 2"), std::string::npos) << "no duplicates within one list";
  EXPECT_NE(first.err.find("duplicate in file 2 line 1: b"), std::string::npos);

  // "/VL" sends the Verbose lines to the log, not the screen, and "/EA" strips the empty record.
  const ProgramRun toLog = RunOn(dir, {"/VL", "/EA"});
  EXPECT_EQ(toLog.err.find("duplicate in"), std::string::npos);
  const std::string log = ReadFile(dir / "TWYNE.LOG");
  EXPECT_NE(log.find("  empty error, stripped, in file 1 line 4: \n"), std::string::npos);
  EXPECT_NE(log.find("  error records: 1, stripped: 1\n"), std::string::npos);

  const ProgramRun both = RunOn(dir, {"/VS", "/L", "/E"});
  EXPECT_NE(both.err.find("duplicate in file 2 line 2: c"), std::string::npos) << "S: on the screen only";
}

TEST(RunReports, TheTrashFileGetsWhatWasLeftOut) {
  TempDirectory dir;
  WriteFile(dir / "one", "a 1\nb 2\n");
  WriteFile(dir / "two", "c 2\nd 3\n");
  // Both runs append to TRASH.CAN: each adds a header naming the three paths, the records left
  // out, and a footer with their count.
  ASSERT_EQ(RunOn(dir, {"/F2", "/T"}).exitCode, 0);
  ASSERT_EQ(RunOn(dir, {"/F2", "/T+K"}).exitCode, 0);
  const std::string trash = ReadFile(dir / "TRASH.CAN");
  EXPECT_EQ(Count(trash, "=== twynelist trash of "), 2u);
  EXPECT_NE(trash.find("\"" + dir / "one" + "\", \"" + dir / "two" + "\", \"" + dir / "out" + "\"\nc 2\n=== 1 record ===\n"),
            std::string::npos);
  EXPECT_NE(trash.find("\"\n2\n=== 1 record ===\n"), std::string::npos) << "+K: the key only";

  // With "/M M" and fields 2 then 1, all four keys differ, so nothing is left out; the file exists
  // but stays empty, and "+N" adds no header or footer.
  ASSERT_EQ(RunOn(dir, {"/F2", "/F1", "/M M", "/TKEYS.TXT+N+K"}).exitCode, 0);
  EXPECT_EQ(ReadFile(dir / "KEYS.TXT"), "") << "nothing left out, nothing written";
  ASSERT_EQ(RunOn(dir, {"/F2", "/TKEYS.TXT+N+K", "/EA"}).exitCode, 0);
  WriteFile(dir / "one", "a 1\n\nb 2\n");
  ASSERT_EQ(RunOn(dir, {"/F2", "/TKEYS.TXT+N+K", "/EA"}).exitCode, 0);
  // The expected text holds the key 2 from each of the last two runs and the stripped empty record
  // as an empty line.
  EXPECT_EQ(ReadFile(dir / "KEYS.TXT"), "2\n\n2\n") << "keys of duplicates, a stripped error record whole";
}

TEST(RunReports, LogAndTrashFilesTakeAPathAfterAnEqualsSign) {
  TempDirectory dir;
  TwoLists(dir);
  ASSERT_EQ(DirectoryEntries(dir.path).size(), 2u);
  // The duplicates "b" and "c" are written to the trash as keys only, with no header or footer.
  ASSERT_EQ(RunOn(dir, {"/L=" + dir / "a.log", "/T=" + dir / "a.can" + "+K+N"}).exitCode, 0);
  EXPECT_NE(ReadFile(dir / "a.log").find("  exit code: 0\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "a.can"), "b\nc\n");
}

TEST(RunReports, TheTrashFileOfDosListsEndsItsLinesAsTheyDo) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\r\nb\r\n");
  WriteFile(dir / "two", "b\r\n");
  ASSERT_EQ(RunOn(dir, {"/T"}).exitCode, 0);
  const std::string trash = ReadFile(dir / "TRASH.CAN");
  // From the first line end on, each line of the trash, the footer included, ends with "\r\n" as
  // the inputs do.
  EXPECT_EQ(trash.substr(trash.find("\r\n")), "\r\nb\r\n=== 1 record ===\r\n");
}

TEST(RunReports, File1CompareReportsTheFirstOfEachKeyUnderV1) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\nb\n");
  WriteFile(dir / "two", "a\na\nb\nc\n");
  const ProgramRun run = RunOn(dir, {"/1", "/K", "/V1"});
  // File 2's "a" and "b" match file 1 and are dropped, leaving only "c".
  EXPECT_EQ(ReadFile(dir / "out"), "c\n");
  EXPECT_NE(run.err.find("duplicate in file 2 line 1: a\n"), std::string::npos);
  // Only the first of file 2's two "a" records is reported.
  EXPECT_EQ(run.err.find("file 2 line 2"), std::string::npos);
  EXPECT_NE(run.err.find("duplicate in file 2 line 3: b\n"), std::string::npos);
}

TEST(RunReports, ALogOrTrashFileThatCannotBeWrittenEndsTheRunBeforeTheMerge) {
  TempDirectory dir;
  TwoLists(dir);
  mkdir((dir / "folder").c_str(), 0700);
  const ProgramRun log = RunOn(dir, {"/Lfolder"});
  // A directory as the log file ends the run with code 5, and nothing else is written.
  EXPECT_EQ(log.exitCode, 5);
  EXPECT_NE(log.err.find("access denied for log file \"" + dir / "folder" + "\"."), std::string::npos);
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"folder", "one", "two"}));
  rmdir((dir / "folder").c_str());
  const ProgramRun same = RunOn(dir, {"/Tone"});
  // A trash file that is file 1 itself ends the run with code 24, and file 1 stays untouched.
  EXPECT_EQ(same.exitCode, 24);
  EXPECT_EQ(ReadFile(dir / "one"), "a\nb\nc\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"one", "two"}));
}

}  // namespace
