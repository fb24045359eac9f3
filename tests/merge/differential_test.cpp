// twyne against GNU sort's merge (LC_ALL=C) on random sorted lists, with
// repeats, case pairs, blanks, punctuation and empty lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "twyne_process.h"

namespace {

struct Counterpart {
  std::vector<std::string> options;  // twyne's
  std::string order;                 // sort's flags for ordering the lists
  std::string merge;                 // sort's flags for merging them
};

// Case-blind ties keep the order of the files only with a stable sort (-s);
// keeping case-blind repeats (/C /K) has no sort counterpart, since twyne
// then pairs file 1's and file 2's equal lines.
const Counterpart counterparts[] = {
    {{}, "", "-mu"},
    {{"/K"}, "", "-m"},
    {{"/D"}, "-r", "-mru"},
    {{"/D", "/K"}, "-r", "-mr"},
    {{"/C"}, "-fs", "-mfsu"},
    {{"/C", "/D"}, "-fsr", "-mfsru"},
};

std::string RandomList(std::mt19937& random) {
  static const std::string alphabet = "aAbB[ _z~";
  std::uniform_int_distribution<int> lines(0, 60), length(0, 4), letter(0, alphabet.size() - 1);
  std::string list;
  for (int n = lines(random); n > 0; --n) {
    for (int k = length(random); k > 0; --k) list += alphabet[letter(random)];
    list += '\n';
  }
  return list;
}

std::string Sorted(const std::string& flags, const std::string& command, const TempDirectory& dir) {
  const std::string out = dir / "sorted";
  const std::string line = "cd " + dir.path + " && LC_ALL=C sort " + flags + " " + command + " > " + out;
  if (std::system(line.c_str()) != 0) ADD_FAILURE() << line;
  return ReadFile(out);
}

TEST(AgainstSort, MergesRandomSortedListsAsSortDoes) {
  TempDirectory dir;
  std::mt19937 random(1234);
  for (const Counterpart& c : counterparts) {
    for (int trial = 0; trial < 20; ++trial) {
      WriteFile(dir / "raw1", RandomList(random));
      WriteFile(dir / "raw2", RandomList(random));
      WriteFile(dir / "one", Sorted(c.order, "raw1", dir));
      WriteFile(dir / "two", Sorted(c.order, "raw2", dir));
      std::vector<std::string> arguments = {"one", "two", "out"};
      arguments.insert(arguments.end(), c.options.begin(), c.options.end());
      unlink((dir / "out").c_str());
      const TwyneRun run = RunTwyne(arguments, dir.path);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      const std::string expected = Sorted(c.merge, "one two", dir);
      ASSERT_EQ(Exists(dir / "out") ? ReadFile(dir / "out") : "", expected)
          << "twyne " << testing::PrintToString(c.options) << "\none:\n"
          << ReadFile(dir / "one") << "two:\n" << ReadFile(dir / "two");
    }
  }
}

}  // namespace
