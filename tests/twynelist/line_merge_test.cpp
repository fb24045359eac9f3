// One-line records merged straight from the readers' buffers give what the
// record merge gives: the same result, the same counts, and the same file,
// line and kind of error when a faulty record halts the merge. Random
// lists, sorted on the keys of each option set, with faulty lines dropped in
// now and then, through read buffers small enough to refill inside a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "key_compare.h"
#include "key_fields.h"
#include "list_engine_merge.h"
#include "record_support.h"

namespace {

using Names = std::vector<std::string>;

const Names optionSets[] = {
    {},
    {"/K"},
    {"/C"},
    {"/D", "/K"},
    {"/NS"},
    {"/F2"},
    {"/F2", "/F1"},
    {"/F2D", "/F1", "/K"},
    {"/F1", "/C", "/D"},
    {"/M,M1", "/F3", "/F1"},
    {"/M M", "/M,MS", "/F2", "/F1"},
    {"/F1RJ6", "/F2"},
    {"/F3DT", "/F1"},
    {"/B13", "/F2"},
    {"/B12", "/B21", "/K"},
    {"/F2", "/L"},
};

// Few letters, so that keys and whole lines often repeat; now and then a
// long field that starts like others, and a zero byte (which a key may end
// with where a shorter one has nothing).
std::string RandomField(std::mt19937& random) {
  static const char letters[] = {'a', 'A', 'b', ',', '9', '\0'};
  std::string field = random() % 8 ? "" : std::string(7 + random() % 3, 'a');
  for (int n = static_cast<int>(random() % 2); n >= 0; --n) field += letters[random() % 6];
  return field;
}

// A line of three or four fields, the third a date.
std::string RandomLine(std::mt19937& random) {
  std::string line = RandomField(random) + " " + RandomField(random);
  const std::string month = std::to_string(1 + random() % 2), day = std::to_string(1 + random() % 2);
  line += (random() % 4 ? " " : "  ") + month + "-" + day + "-9" + std::to_string(random() % 2);
  if (random() % 4 == 0) line += "\t" + RandomField(random);
  return line;
}

// Lines the merge halts on somewhere: empty, blank, short of fields, keys
// too long, and dates that are none.
std::string FaultyLine(std::mt19937& random) {
  switch (random() % 5) {
    case 0: return "";
    case 1: return "  \t";
    case 2: return "lonely";
    case 3: return std::string(300, 'k') + " " + std::string(300, 'k');
    default: return "a b 13-40-99";
  }
}

// Lines drawn from a pool that both lists share, so that lines repeat
// within a list and across the two.
std::vector<std::string> SortedLines(std::mt19937& random, const ListRequest& request,
                                     const std::vector<std::string>& pool, int count) {
  const KeyRules rules = MakeKeyRules(request);
  std::vector<std::string> lines(static_cast<size_t>(count));
  for (std::string& line : lines) line = pool[random() % pool.size()];
  std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
    const Record x = RecordOf(a), y = RecordOf(b);
    Record keyedX = x, keyedY = y;
    FindKeys(rules, keyedX);
    FindKeys(rules, keyedY);
    if (keyedX.error != RecordError::none || keyedY.error != RecordError::none) return false;
    return CompareRecordKeys(rules, keyedX, keyedY) < 0;
  });
  return lines;
}

std::string RandomList(std::mt19937& random, const ListRequest& request, const std::vector<std::string>& pool,
                       int headingLines) {
  std::vector<std::string> lines = SortedLines(random, request, pool, static_cast<int>(random() % 60));
  if (random() % 3 == 0 && !lines.empty()) lines[random() % lines.size()] = FaultyLine(random);
  if (random() % 5 == 0 && lines.size() > 2) std::swap(lines[1], lines[lines.size() - 1]);
  lines.insert(lines.begin(), static_cast<size_t>(headingLines), "heading");
  const char* const ends[] = {"\n", "\r\n"};
  const char* const end = ends[random() % 2];
  std::string list;
  for (const std::string& line : lines) list += line + end;
  if (random() % 8 == 0 && !list.empty()) list.pop_back();
  if (random() % 8 == 0) list += "\x1A" "after";
  return list;
}

TEST(LineMerge, GivesWhatTheRecordMergeGives) {
  std::mt19937 random(20261213);
  int halted = 0, whole = 0;
  for (const Names& options : optionSets) {
    const ListRequest request = RequestWith(options);
    for (int trial = 0; trial < 40; ++trial) {
      std::vector<std::string> pool(1 + random() % 30);
      for (std::string& line : pool) line = RandomLine(random);
      const std::string text1 = RandomList(random, request, pool, request.beginOnLine.file1 - 1);
      const std::string text2 = RandomList(random, request, pool, request.beginOnLine.file2 - 1);
      const size_t readSize = size_t{16} << (random() % 8);
      const ListEngineRun lines = RunListEngine(request, text1, text2, readSize, false);
      const ListEngineRun records = RunListEngine(request, text1, text2, readSize, true);
      const std::string where = "options " + testing::PrintToString(options) + ", read buffer " +
                                std::to_string(readSize) + "\nfile 1: " + testing::PrintToString(text1) +
                                "\nfile 2: " + testing::PrintToString(text2);
      ASSERT_EQ(lines.merged, records.merged) << where;
      ASSERT_EQ(lines.end.halted, records.end.halted) << where;
      ASSERT_EQ(lines.end.error, records.end.error) << where;
      ASSERT_EQ(lines.end.file, records.end.file) << where;
      ASSERT_EQ(lines.end.line, records.end.line) << where;
      ASSERT_EQ(lines.counts.read, records.counts.read) << where;
      ASSERT_EQ(lines.counts.written, records.counts.written) << where;
      ASSERT_EQ(lines.counts.duplicates, records.counts.duplicates) << where;
      halted += records.end.halted;
      whole += !records.end.halted;
    }
  }
  // Both ways of ending must have been seen often enough to mean something.
  EXPECT_GT(halted, 100);
  EXPECT_GT(whole, 100);
}

}  // namespace
