// Field-keyed merges agree with GNU sort's merge (LC_ALL=C sort -m -s -t,
// -k) on random lists where both follow the same rules: one comma between
// fields (/M,M1 and -t,), keys as fields in priority order, "D" as "r", /C
// as -f, duplicates stripped as -u strips them or all kept.

#include <gtest/gtest.h>


#include "list_process.h"
#include "record_support.h"

namespace {

using Names = std::vector<std::string>;

constexpr int fieldsPerLine = 3;

std::string RandomLines(Random& random, int count) {
  static const char letters[] = "aAbBz";
  std::string text;
  for (int i = 0; i < count; ++i) {
    for (int f = 0; f < fieldsPerLine; ++f) {
      if (f) text += ',';
      const unsigned length = random.Next(3);
      for (unsigned j = 0; j < length; ++j) text += letters[random.Next(5)];
    }
    text += '\n';
  }
  return text;
}

struct KeyChoice {
  Names list;  // the engine's options
  Names sort;  // sort's
};

KeyChoice RandomKeys(Random& random) {
  KeyChoice choice{{"/M,M1"}, {"-s", "-t,"}};
  bool used[fieldsPerLine + 1] = {};
  const unsigned keys = 1 + random.Next(fieldsPerLine);
  for (unsigned k = 0; k < keys; ++k) {
    const int field = 1 + static_cast<int>(random.Next(fieldsPerLine));
    if (used[field]) continue;
    used[field] = true;
    const bool down = random.Next(2) == 1;
    choice.list.push_back("/F" + std::to_string(field) + (down ? "D" : ""));
    const std::string f = std::to_string(field);
    choice.sort.push_back("-k" + f + "," + f + (down ? "r" : ""));
  }
  if (random.Next(2)) {
    choice.list.push_back("/C");
    for (size_t i = 2; i < choice.sort.size(); ++i) choice.sort[i] += "f";
  }
  return choice;
}

std::string Sorted(const TempDirectory& dir, Names options, const Names& files) {
  options.insert(options.end(), files.begin(), files.end());
  const ProgramRun run = FinishProgram(StartProgram("/usr/bin/sort", options, dir.path));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

TEST(SortDifferential, FieldKeyedMergesAgreeWithSortMerge) {
  Random random{21};
  TempDirectory dir;
  for (int round = 0; round < 40; ++round) {
    const KeyChoice keys = RandomKeys(random);
    WriteFile(dir / "raw1", RandomLines(random, 1 + random.Next(30)));
    WriteFile(dir / "raw2", RandomLines(random, 1 + random.Next(30)));
    WriteFile(dir / "one", Sorted(dir, keys.sort, {"raw1"}));
    WriteFile(dir / "two", Sorted(dir, keys.sort, {"raw2"}));
    for (const bool keep : {false, true}) {
      Names sortOptions = keys.sort;
      sortOptions.insert(sortOptions.begin(), keep ? "-m" : "-mu");
      Names arguments{"one", "two", "out", "/O", "/Q"};
      arguments.insert(arguments.end(), keys.list.begin(), keys.list.end());
      if (keep) arguments.push_back("/K");
      const ProgramRun run = RunTwynelist(arguments, dir.path);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      std::string options;
      for (const std::string& a : arguments) options += a + " ";
      EXPECT_EQ(ReadFile(dir / "out"), Sorted(dir, sortOptions, {"one", "two"})) << options;
    }
  }
}

}  // namespace
