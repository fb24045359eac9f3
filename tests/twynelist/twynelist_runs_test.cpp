// The engine run end to end: the three modes of file names, the whole-line
// options, the overwrite question, the exit codes of the run and their
// messages on standard error, and the merged list on standard output only
// when file 3 names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "list_process.h"

namespace {

using Names = std::vector<std::string>;

// One end-to-end run: file1 is always written as "one", file2 as "two" unless empty, and after the
// run the file named by resultFile must hold exactly result.
struct MergeCase {
  const char* what;
  std::string file1;
  std::string file2;  // not written when empty
  Names arguments;
  std::string input;  // the answer to a question
  std::string resultFile;
  std::string result;
};

// Two names merge in place on file 2, one name on itself; /O asks nothing.
const MergeCase mergeCases[] = {
    {"three names", "a\nc\n", "b\nc\nd\n", {"one", "two", "out"}, "", "out", "a\nb\nc\nd\n"},
    {"case ignored", "Apple\nbanana\n", "apple\nBanana\ncherry\n", {"one", "two", "out", "/C"}, "",
     "out", "Apple\nbanana\ncherry\n"},
    {"case counts", "Apple\nbanana\n", "Banana\napple\n", {"one", "two", "out"}, "", "out",
     "Apple\nBanana\napple\nbanana\n"},
    {"descending", "c\na\n", "d\nb\na\n", {"one", "two", "out", "/D"}, "", "out", "d\nc\nb\na\n"},
    {"duplicates kept", "a\nb\nb\n", "b\nc\n", {"one", "two", "out", "/K"}, "", "out",
     "a\nb\nb\nb\nc\n"},
    {"case ignored, duplicates kept, file 1 first", "X\n", "x\n", {"/k", "one", "/c", "two", "out"},
     "", "out", "X\nx\n"},
    {"in place on file 2 without a question", "a\nc\n", "b\n", {"one", "two", "/O"}, "", "two",
     "a\nb\nc\n"},
    {"in place on one file", "a\na\nb\nb\nc\n", "", {"one", "/O"}, "", "one", "a\nb\nc\n"},
    {"in place, question answered Y", "a\n", "b\n", {"one", "two"}, "y", "two", "a\nb\n"},
    {"DOS lists stay DOS lists", "a\r\nc\r\n", "b\n", {"one", "two", "out"}, "", "out",
     "a\r\nb\r\nc\r\n"},
    {"an end-of-file mark ends a list", "a\nc\n\x1A" "z\n", "b\n", {"one", "two", "out"}, "", "out",
     "a\nb\nc\n"},
};

// Each case gets a fresh directory, so a result file left by an earlier case never brings up the
// overwrite question.
TEST(TwynelistMerge, WritesTheResultThatItsOptionsAskFor) {
  for (const MergeCase& c : mergeCases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    WriteFile(dir / "one", c.file1);
    if (!c.file2.empty()) WriteFile(dir / "two", c.file2);
    const ProgramRun run = RunTwynelist(c.arguments, dir.path, c.input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / c.resultFile), c.result);
    EXPECT_EQ(run.out, "") << "the list goes to standard output only when file 3 names it";
    // A successful run leaves no temporary file behind in the directory.
    EXPECT_FALSE(Exists(dir / "#temp_m#.$$$"));
  }
}

TEST(TwynelistMerge, LinesOfAnyLengthAreMergedWhole) {
  TempDirectory dir;
  // Each line is far longer than any fixed line buffer a merge might use, and 'a' sorts before
  // 'b', so the output is longA then longB.
  const std::string longA(100000, 'a'), longB(70000, 'b');
  WriteFile(dir / "one", longA + "\n");
  WriteFile(dir / "two", longB + "\n");
  const ProgramRun run = RunTwynelist({"one", "two", "out"}, dir.path);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFile(dir / "out"), longA + "\n" + longB + "\n");
}

TEST(TwynelistMerge, WritesToStandardOutputWhenFile3NamesIt) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\nc\n");
  WriteFile(dir / "two", "b\n");
  // Naming /dev/stdout as file 3 sends the merged list to the captured standard output; /Q keeps
  // standard error empty, and the directory must hold no file beyond the two inputs.
  const ProgramRun run = RunTwynelist({"one", "two", "/dev/stdout", "/Q"}, dir.path);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "a\nb\nc\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"one", "two"}));
}

TEST(TwynelistMerge, SaysWhereTheResultWentUnlessQuiet) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\n");
  WriteFile(dir / "two", "b\n");
  const ProgramRun told = RunTwynelist({"one", "two", "out"}, dir.path);
  // Without /Q two lines follow the run: where the result went and the counts, here one record
  // read from each input and both written.
  EXPECT_EQ(told.err, "twynelist: merged into \"" + dir / "out" + "\".\n"
                      "twynelist: 2 records read, 2 written, 0 duplicates stripped, 0 error records.\n");
  // "out" exists from the run above, so /O is needed or the run would stop to ask.
  const ProgramRun quiet = RunTwynelist({"one", "two", "out", "/Q", "/O"}, dir.path);
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.err, "");
}

TEST(TwynelistMerge, AsksBeforeReplacingUnlessTold) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\n");
  WriteFile(dir / "two", "b\n");
  // Two names merge in place on the existing file 2, so the question comes; "n" ends the run with
  // 1, leaves "two" unchanged and creates no file.
  const ProgramRun refused = RunTwynelist({"one", "two"}, dir.path, "n");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("\"" + dir / "two" + "\" exists.  Overwrite it? (Y/N) "),
            std::string::npos);
  EXPECT_NE(refused.err.find("twynelist: terminated by user.\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "two"), "b\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"one", "two"}));

  // Quiet does not hide the question, and answering "y" lets the run end with 0.
  const ProgramRun quiet = RunTwynelist({"one", "two", "/Q"}, dir.path, "y");
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_NE(quiet.err.find("Overwrite it?"), std::string::npos) << "the question shows under Quiet";

  // /O skips the question, so together with /Q nothing at all goes to standard error.
  const ProgramRun told = RunTwynelist({"one", "two", "/O", "/Q"}, dir.path);
  EXPECT_EQ(told.exitCode, 0);
  EXPECT_EQ(told.err, "");
}

TEST(TwynelistMerge, AnswersHelpAndVersionOnStandardOutput) {
  TempDirectory dir;
  const ProgramRun help = RunTwynelist({"--help"}, dir.path);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: twynelist FileName1 [FileName2] [FileName3]")) << help.out;
  // --version is honoured even after a file name.
  const ProgramRun version = RunTwynelist({"one", "--version"}, dir.path);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("twynelist 1.18")) << version.out;
  EXPECT_EQ(help.err + version.err, "");
}

// Asked-for output that cannot be written is not a success.
TEST(TwynelistMerge, HelpOrVersionThatCannotBeWrittenFails) {
  TempDirectory dir;
  for (const std::string option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    // The shell execs the program with its standard output on /dev/full, where every write fails;
    // the program's path comes in as $0, so the command string needs no quoting of it.
    const ProgramRun run =
        FinishProgram(StartProgram("/bin/sh", {"-c", "exec \"$0\" " + option + " >/dev/full", TwynelistProgram()}, dir.path));
    EXPECT_EQ(run.exitCode, 80);
    EXPECT_EQ(run.err, "twynelist: FATAL ERROR:  disk full\n");
  }
}

// The merge agrees with twyne's on random sorted lists under every whole-line
// option (twyne takes two at most). The lists hold empty lines, which halt
// the engine unless errors are let through ("/E").
TEST(TwynelistMerge, AgreesWithTwyne) {
  // No option, each of /D, /C and /K alone, and each pair of them.
  const Names optionSets[] = {{}, {"/D"}, {"/C"}, {"/K"}, {"/D", "/C"}, {"/D", "/K"}, {"/C", "/K"}};
  const char* words[] = {"apple", "Apple", "APPLE", "b", "B", "banana", "cherry", "", "zed"};
  TempDirectory dir;
  // A fixed seed makes every run of the test build the same lists; next() is a linear congruential
  // step that returns its upper bits.
  unsigned seed = 20;
  auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16; };
  for (const Names& options : optionSets) {
    // The inputs must already be sorted the way the engine expects under these options, so the
    // same /D and /C decide the sort order below.
    const bool descending = std::ranges::count(options, "/D") > 0;
    const bool ignoreCase = std::ranges::count(options, "/C") > 0;
    // Under /C keys compare in upper case, and stable_sort keeps "apple", "Apple" and "APPLE" in
    // the order they were drawn.
    auto key = [&](std::string s) {
      if (ignoreCase) std::ranges::transform(s, s.begin(), [](char c) { return std::toupper(c); });
      return s;
    };
    for (const char* file : {"one", "two"}) {
      std::vector<std::string> lines;
      // Forty lines drawn from nine words, one of them empty, so the lists hold empty lines and
      // many repeats.
      for (int i = 0; i < 40; ++i) lines.push_back(words[next() % std::size(words)]);
      std::ranges::stable_sort(lines, [&](const auto& a, const auto& b) {
        return descending ? key(b) < key(a) : key(a) < key(b);
      });
      std::string text;
      for (const auto& line : lines) text += line + "\n";
      WriteFile(dir / file, text);
    }
    // byList exists from the previous option set, hence /O; /E keeps the empty lines from halting
    // the engine, while byTwyne is removed before each twyne run instead.
    Names byTwyne{"one", "two", "byTwyne"}, byList{"one", "two", "byList", "/O", "/E"};
    byTwyne.insert(byTwyne.end(), options.begin(), options.end());
    byList.insert(byList.end(), options.begin(), options.end());
    std::remove((dir / "byTwyne").c_str());
    ASSERT_EQ(FinishProgram(StartProgram(TwyneProgram(), byTwyne, dir.path)).exitCode, 0);
    const ProgramRun run = RunTwynelist(byList, dir.path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / "byList"), ReadFile(dir / "byTwyne")) << options.size();
  }
}

}  // namespace
