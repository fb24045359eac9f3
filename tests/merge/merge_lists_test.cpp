/*
 * Runs the list merge on files held in memory and compares the whole output, byte for byte, with
 * the expected text. Merge turns a table row into a MergeRequest, opens memory files for the
 * inputs and the output, then calls StartMerge, MergeLists and FlushOutput in that order. It reads
 * the output back only after the flush. The rows cover ties, repeats, case folding, descending
 * order, line ends, Ctrl-Z and lines far longer than a small buffer.
 */
#include <gtest/gtest.h>

#include <optional>

#include "memory_file.h"
#include "merge_lists.h"
#include "numbered_list.h"

namespace {

// One table row: name labels any failure, and merged is the exact text the output must hold, line
// ends included.
struct MergeCase {
  const char* name;
  std::string list1;
  std::optional<std::string> list2;  // none: a one-name run
  std::string options;                // letters of /C, /D and /K
  std::string merged;
};

// A letter that is present turns its default off: C makes the merge ignore case, D makes it
// descending and K keeps duplicates. An empty options string gives an ascending, case-sensitive
// merge that drops repeats. For a one-name run, fileNameCount is 1 and the second descriptor is
// -1.
std::string Merge(const MergeCase& c) {
  MergeRequest request;
  request.fileNameCount = c.list2 ? 2 : 1;
  request.caseSensitive = c.options.find('C') == std::string::npos;
  request.ascending = c.options.find('D') == std::string::npos;
  request.discardDuplicates = c.options.find('K') == std::string::npos;
  const int fd1 = MemoryFile(c.list1);
  const int fd2 = c.list2 ? MemoryFile(*c.list2) : -1;
  const int out = MemoryFile("");
  MergeState state = StartMerge(fd1, fd2, out);
  MergeLists(request, state);
  FlushOutput(state.output);
  // MemoryFileContents seeks to the start itself, so where the writes left the output's file
  // position does not matter.
  std::string merged = MemoryFileContents(out);
  close(fd1);
  if (fd2 >= 0) close(fd2);
  close(out);
  return merged;
}

// In "letters sort as capitals", folding turns 'a' (0x61) into 'A' (0x41), which is below '['
// (0x5B), so a comes first; with case kept, 'B' (0x42) and '[' both come before 'a'. In "keep:
// every line once", a b b c and b d give three b lines.
const MergeCase mergeCases[] = {
    {"both empty", "", "", "", ""},
    {"repeats across and inside files", "a\r\nb\r\nb\r\nc\r\n", "b\r\nd\r\n", "",
     "a\r\nb\r\nc\r\nd\r\n"},
    {"keep: file 1's line first on ties", "a\r\nb1\r\nc\r\n", "b1\r\nd\r\n", "K",
     "a\r\nb1\r\nb1\r\nc\r\nd\r\n"},
    {"keep: every line once", "a\r\nb\r\nb\r\nc\r\n", "b\r\nd\r\n", "K",
     "a\r\nb\r\nb\r\nb\r\nc\r\nd\r\n"},
    {"case counts by default", "Apple\r\n", "apple\r\n", "", "Apple\r\napple\r\n"},
    {"ignoring case, file 1's form wins", "apple\r\n", "APPLE\r\n", "C", "apple\r\n"},
    {"ignoring case, letters sort as capitals", "a\r\n", "[\r\n", "C", "a\r\n[\r\n"},
    {"with case, capitals and '[' sort first", "[\r\na\r\n", "B\r\n", "", "B\r\n[\r\na\r\n"},
    {"descending", "c\r\na\r\n", "b\r\n", "D", "c\r\nb\r\na\r\n"},
    {"descending, ignoring case, keeping", "c\r\nB\r\n", "b\r\nA\r\n", "DCK",
     "c\r\nB\r\nb\r\nA\r\n"},
    {"unsigned bytes: high bytes last", "\xe9\r\n", "z\r\n", "", "z\r\n\xe9\r\n"},
    {"a trailing blank makes another key", "a\r\n", "a \r\n", "", "a\r\na \r\n"},
    {"a shorter key that starts another comes first", "ab\r\n", "a\r\n", "", "a\r\nab\r\n"},
    {"one name removes repeats", "a\r\na\r\nb\r\nb\r\nb\r\nc\r\n", std::nullopt, "",
     "a\r\nb\r\nc\r\n"},
    {"one name with keep copies", "a\r\na\r\nb\r\n", std::nullopt, "K", "a\r\na\r\nb\r\n"},
    {"one name ignoring case", "a\r\nA\r\nb\r\n", std::nullopt, "C", "a\r\nb\r\n"},
    {"unsorted input is merged as it comes", "b\r\na\r\n", "c\r\n", "", "b\r\na\r\nc\r\n"},
    {"empty lines are records, the first one too", "\r\n\r\na\r\n", "\r\nb\r\n", "",
     "\r\na\r\nb\r\n"},
    {"empty lines kept", "\r\na\r\n", "\r\n", "K", "\r\n\r\na\r\n"},
    {"a lone CR and an unended line get CR LF", "a\rb", "c", "", "a\r\nb\r\nc\r\n"},
    {"Unix lists stay Unix lists", "a\nc\n", "b\r\n", "", "a\nb\nc\n"},
    {"file 2 decides when file 1 has no line end", "a", "b\n", "", "a\nb\n"},
    {"no line end anywhere gives CR LF", "a", "b", "", "a\r\nb\r\n"},
    {"Ctrl-Z ends an input", "a\r\n\x1a" "b\r\n", "c\r\n\x1a", "", "a\r\nc\r\n"},
    {"long lines are merged whole", std::string(70000, 'b') + "\r\n",
     std::string(70000, 'b') + "c\r\n", "",
     std::string(70000, 'b') + "\r\n" + std::string(70000, 'b') + "c\r\n"},
};

TEST(MergeLists, MergesListsInMemoryAsTheRulesSay) {
  // EXPECT_EQ does not stop the loop, so every failing row is reported by name.
  for (const MergeCase& c : mergeCases) EXPECT_EQ(Merge(c), c.merged) << c.name;
}

// Lists of many buffers: the write-behind thread takes part.
TEST(MergeLists, InterleavesBigListsWithoutLosingALine) {
  // Every number has six digits, so byte order matches numeric order. odd holds 100001 to 299999
  // and even holds 100000 to 299998. Their merge must be all 200000 numbers from 100000 to 299999,
  // with no repeats to drop.
  const std::string odd = NumberedList(100001, 300000, 2), even = NumberedList(100000, 300000, 2);
  const std::string all = NumberedList(100000, 300000, 1);
  EXPECT_EQ(Merge({"big", odd, even, "", all}), all);
}

}  // namespace
