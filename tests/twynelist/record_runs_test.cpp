// The engine run end to end on records and keys: what each option of the
// help pages does to the merged list, the faulty records that halt a merge
// with their codes, and what goes on under No Halt on Error.

#include <gtest/gtest.h>

#include "list_process.h"

namespace {

using Names = std::vector<std::string>;

// One end-to-end run. When file2 is empty, the engine gets "one" alone, merges it on itself, and
// the result is read back from "one". Otherwise it gets "one two out" and the result is read from
// "out".
struct RecordRunCase {
  const char* what;
  std::string file1;
  std::string file2;  // no file 2 when empty
  Names options;
  std::string result;  // of "out", or of file 1 merged on itself
};

// In the first row the key of "c 1" repeats that of "b 1", so file 2's record is stripped and file
// 1's is kept. Under "/1", file 1's keys only filter file 2: "a" and "c" go, file 1's own records
// are not written, and the second "d" is stripped unless "/K" keeps it. The "/E" rows write faulty
// records where they stood instead of halting, while "/EA" strips them.
const RecordRunCase recordRunCases[] = {
    {"duplicates by key field", "b 1\na 2\n", "c 1\nd 3\n", {"/F2"}, "b 1\na 2\nd 3\n"},
    {"duplicates by key field kept", "b 1\na 2\n", "c 1\nd 3\n", {"/F2", "/K"}, "b 1\nc 1\na 2\nd 3\n"},
    {"a second key tells them apart", "b 1\na 2\n", "c 1\nd 3\n", {"/F2", "/F1"}, "b 1\nc 1\na 2\nd 3\n"},
    {"a descending field", "c 1\na 2\n", "b 3\n", {"/F1D"}, "c 1\nb 3\na 2\n"},
    {"a descending field under /D rises", "a 2\nc 1\n", "b 3\n", {"/F1D", "/D"}, "a 2\nb 3\nc 1\n"},
    {"dates by value", "x 12-31-99\ny 1-1-00\n", "z 6-1-99\n", {"/F2DT"}, "z 6-1-99\nx 12-31-99\ny 1-1-00\n"},
    {"times by value", "9:05a\n1:00p\n", "10:42a\n", {"/F1TM"}, "9:05a\n10:42a\n1:00p\n"},
    {"right-justified numbers", "8,201\n12,345\n", "9,999\n", {"/F1RJ6"}, "8,201\n9,999\n12,345\n"},
    {"a delimiter of choice", "x,2\ny,5\n", "z,3\n", {"/M,M", "/F2"}, "x,2\nz,3\ny,5\n"},
    {"case ignored in keys", "a B\n", "c b\n", {"/F2", "/C"}, "a B\n"},
    {"multi-line records move whole", "a\n note1\nc\n note3\n", "b\n note2\n", {"/S"},
     "a\n note1\nb\n note2\nc\n note3\n"},
    {"records ended by an empty line", "b\n1\n\nd\n2\n", "a\n3\n\nc\n4\n\n", {"/S-^M"},
     "a\n3\n\nb\n1\n\nc\n4\n\nd\n2\n"},
    {"a last block gets its empty line back when a block follows", "a\n1\n", "b\n2\n", {"/S-^M"},
     "a\n1\n\nb\n2\n"},
    {"fixed records by their second line", "x\n1\ny\n3\n", "z\n2\n", {"/S2", "/F2"}, "x\n1\nz\n2\ny\n3\n"},
    {"file 1 as a filter", "a\nc\n", "a\nb\nc\nd\nd\n", {"/1"}, "b\nd\n"},
    {"file 1 as a filter, file 2's repeats kept", "a\nc\n", "a\nb\nd\nd\n", {"/1", "/K"}, "b\nd\nd\n"},
    {"heading of file 1 kept", "HEAD\na\nc\n", "HEAD2\nb\n", {"/B12"}, "HEAD\na\nb\nc\n"},
    {"heading left out", "HEAD\na\nc\n", "HEAD2\nb\n", {"/B12N"}, "a\nb\nc\n"},
    {"each file its own first line", "H\nI\na\n", "b\n", {"/B13", "/B21"}, "H\nI\na\nb\n"},
    {"file 2 alone", "a\nc\n", "H\nb\n", {"/B22"}, "a\nb\nc\n"},
    {"skipped lines are not tested", "zzz\n\na\n", "b\n", {"/B13N", "/B21"}, "a\nb\n"},
    {"no sequence test", "b\na\n", "c\n", {"/NS"}, "b\na\nc\n"},
    {"a pair typed the wrong way round is turned", "Apple\nPear\nFig\n", "Banana\n", {"/E"},
     "Apple\nBanana\nFig\nPear\n"},
    {"a key too high is turned down step by step", "Apple\nZoo\nFig\nPear\n", "", {"/E"},
     "Apple\nFig\nPear\nZoo\n"},
    {"order kept", "Apple\nPear\nFig\n", "Banana\n", {"/EO"}, "Apple\nBanana\nPear\nFig\n"},
    {"out-of-sequence records stripped", "Apple\nPear\nFig\n", "Banana\n", {"/EA"}, "Apple\nBanana\nPear\n"},
    {"a record no turn can place is written where it stood", "b\nc\na\n", "d\n", {"/E"}, "b\nc\na\nd\n"},
    {"empty records written", "a\n\nb\n", "c\n", {"/E"}, "a\n\nb\nc\n"},
    {"empty and blank records stripped", "a\n\nb\n  \n", "c\n", {"/EB"}, "a\nb\nc\n"},
    {"a missing key field written where it stood", "x 1\ny\nz 3\n", "w 2\n", {"/F2", "/E"},
     "x 1\ny\nw 2\nz 3\n"},
    {"a missing key field stripped", "x 1\ny\nz 3\n", "w 2\n", {"/F2", "/EA"}, "x 1\nw 2\nz 3\n"},
    {"empty lines at the top: one stays", "\n\na\n", "\nb\n", {"/E"}, "\na\nb\n"},
    {"a list on itself", "a\na\nb\n", "", {"/F1"}, "a\nb\n"},
    {"repeats by key within and across files", "a 1\nb 1\nc 2\n", "d 1\ne 2\nf 2\n", {"/F2"}, "a 1\nc 2\n"},
    {"repeats by key without the sequence test", "a 1\nb 1\nc 2\n", "d 1\ne 2\nf 2\n", {"/F2", "/NS"},
     "a 1\nc 2\n"},
    {"repeats after a turned pair", "Apple\nPear\nFig\nPear\n", "Fig\nPear\n", {"/E"}, "Apple\nFig\nPear\n"},
};

TEST(RecordRuns, WriteWhatEachOptionAsksFor) {
  for (const RecordRunCase& c : recordRunCases) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    WriteFile(dir / "one", c.file1);
    Names arguments{"one"};
    if (!c.file2.empty()) {
      WriteFile(dir / "two", c.file2);
      arguments.insert(arguments.end(), {"two", "out"});
    }
    // "/O" goes in every run, after the file names and before the row's options.
    arguments.push_back("/O");
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramRun run = RunTwynelist(arguments, dir.path);
    // A run that should succeed must exit with 0; its standard error is shown on failure.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / (c.file2.empty() ? "one" : "out")), c.result);
  }
}

// A halting run. Each "@" in the message stands for the path of file 1, and line is the line
// reported as the point of error. file2 holds a record that is valid under the row's options, so
// the halt comes from file 1.
struct HaltCase {
  std::string file1;
  Names options;
  int code;
  std::string message;  // "@": the path of file 1
  int line;
  std::string file2 = "0\n";  // a good first record under the options
};

const HaltCase haltCases[] = {
    {"a\n\nb\n", {}, 71, "empty record; see file \"@\" for point of error.", 2},
    {"a\n  \nb\n", {}, 72, "blank record; see file \"@\" for point of error.", 2},
    {"x y\nz\n", {"/F2"}, 73, "key (field is missing) error; see file \"@\" for point of error.", 2, "0 0\n"},
    {"x y z\nw\n", {"/F3"}, 74, "fld (missing field before key) error; see file \"@\" for point of error.", 2,
     "0 0 0\n"},
    {"a\nc\nb\n", {}, 75, "seq (out of sequence record) error; see file \"@\" for point of error.", 3},
    {"a\nc\nb\n", {"/D"}, 75, "seq (out of sequence record) error; see file \"@\" for point of error.", 2},
    {std::string(256, 'x') + "\n", {"/F1"}, 76,
     "len (input line is too long) error; see file \"@\" for point of error.", 1},
    {"1-1-94\nfoo\n", {"/F1DT"}, 77, "dat (date field conversion) error; see file \"@\" for point of error.", 2,
     "1-1-94\n"},
    {"9:00\nnoon\n", {"/F1TM"}, 78, "tim (time field conversion) error; see file \"@\" for point of error.", 2,
     "9:00\n"},
    {std::string(200, 'x') + " 1\n", {"/F1", "/F2RJ80"}, 79,
     "pad (key too long from total right justification padding) error; see file \"@\" for point of error.", 1},
    {"a\n\n\nb\n", {"/S-^M"}, 71, "empty record; see file \"@\" for point of error.", 3},
};

TEST(RecordRuns, AFaultyRecordHaltsTheMergeWithItsFileAndLine) {
  for (const HaltCase& c : haltCases) {
    SCOPED_TRACE(c.code);
    TempDirectory dir;
    WriteFile(dir / "one", c.file1);
    WriteFile(dir / "two", c.file2);
    Names arguments{"one", "two", "out", "/Q"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const ProgramRun run = RunTwynelist(arguments, dir.path);
    EXPECT_EQ(run.exitCode, c.code);
    std::string message = c.message;
    // Only the first "@" is replaced; each message holds one.
    message.replace(message.find('@'), 1, dir / "one");
    // Standard error must hold exactly the message and the line, both with the "twynelist: "
    // prefix.
    EXPECT_EQ(run.err, "twynelist: " + message + "\ntwynelist: line " + std::to_string(c.line) + "\n");
    // After a halt the directory must hold only the two inputs: no "out" and no temporary file.
    EXPECT_EQ(DirectoryEntries(dir.path), (Names{"one", "two"})) << "nothing written, no temporary file left";
  }
}

// No result is named here, and the test checks that file 2 comes through the halted run unchanged.
TEST(RecordRuns, AHaltedMergeInPlaceLeavesTheListAsItWas) {
  TempDirectory dir;
  WriteFile(dir / "one", "a\n");
  WriteFile(dir / "two", "b\nc\nb\n");
  const ProgramRun run = RunTwynelist({"one", "two", "/O"}, dir.path);
  // File 2 breaks sequence at its third line, "b" after "c", which gives the sequence code 75.
  EXPECT_EQ(run.exitCode, 75);
  EXPECT_EQ(ReadFile(dir / "two"), "b\nc\nb\n");
  EXPECT_EQ(DirectoryEntries(dir.path), (Names{"one", "two"}));
}

}  // namespace
