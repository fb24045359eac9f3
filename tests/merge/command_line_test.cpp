/*
 * Checks that ParseCommandLine turns blank-split parameters into a MergeRequest. Each case gives
 * the expected error code, names, option count, flags and rejected option. The file also checks
 * that CommandLineParameters drops arguments made only of blanks and that UpperCased folds only
 * ASCII letters.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "merge_request.h"

namespace {

// Fields after names default to a request with no options: ascending, case-sensitive, discarding
// duplicates, and an empty bad option.
struct ParseCase {
  const char* words;  // the parameters, split at blanks
  int errorCode;
  std::vector<std::string> names;
  int optionCount = 0;
  bool ascending = true;
  bool caseSensitive = true;
  bool discardDuplicates = true;
  const char* badOption = "";
};

// The strings live in kept for the whole call, because the string_views in parameters point into
// them.
MergeRequest Parse(const char* words) {
  std::istringstream stream(words);
  std::vector<std::string> kept;
  for (std::string word; stream >> word;) kept.push_back(word);
  std::vector<std::string_view> parameters(kept.begin(), kept.end());
  return ParseCommandLine(parameters);
}

const ParseCase parseCases[] = {
    {"a.txt /c", 0, {"a.txt"}, 1, true, false},
    {"/K a b /D", 0, {"a", "b"}, 2, false, true, false},
    {"a /C /C", 0, {"a"}, 2, true, false},
    {"a b c", 0, {"a", "b", "c"}},
    {"-C C A/B", 0, {"-C", "C", "A/B"}},
    // Names keep their case; a path beginning with '/' is a name.
    {"/home/Me/a.txt /C/D", 0, {"/home/Me/a.txt", "/C/D"}},
    {"a /C /D /K", 5, {"a"}, 3, false, false, false},
    {"a /K /K /K", 5, {"a"}, 3, true, true, false},
    {"a b c d", 7, {"a", "b", "c"}},
    {"a /x", 8, {"a"}, 0, true, true, true, "/X"},
    {"a /x /y", 8, {"a"}, 0, true, true, true, "/X"},
    {"a /CD", 8, {"a"}, 0, true, true, true, "/CD"},
    {"a /", 8, {"a"}, 0, true, true, true, "/"},
    {"/x a b c d e f", 4, {}},
    {"a b c d e f", 4, {}},
    {"/D", 6, {}, 1, false},
    {"/c /k", 6, {}, 2, true, false, false},
};

TEST(ParseCommandLine, TurnsParametersIntoARequestOrAnErrorCode) {
  for (const ParseCase& c : parseCases) {
    SCOPED_TRACE(c.words);
    const MergeRequest request = Parse(c.words);
    EXPECT_EQ(request.errorCode, c.errorCode);
    // Under error code 7 the count has one name more than the case lists; for "a b c d" it is 4,
    // while only a, b and c are compared.
    EXPECT_EQ(request.fileNameCount, static_cast<int>(c.names.size()) + (c.errorCode == 7));
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(request.fileNames[i], c.names[i]);
    EXPECT_EQ(request.optionCount, c.optionCount);
    EXPECT_EQ(request.ascending, c.ascending);
    EXPECT_EQ(request.caseSensitive, c.caseSensitive);
    EXPECT_EQ(request.discardDuplicates, c.discardDuplicates);
    EXPECT_EQ(request.badOption, c.badOption);
  }
}

TEST(CommandLineParameters, DropsArgumentsOfBlanksOnlyAndKeepsBlanksInsideNames) {
  // argv[0] is skipped. The tab-and-blank argument and the empty one are both dropped, while the
  // inner blank of "my list.txt" is kept.
  char program[] = "twyne", blank[] = "  \t", empty[] = "", name[] = "my list.txt";
  char* argv[] = {program, blank, empty, name};
  const auto parameters = CommandLineParameters(4, argv);
  ASSERT_EQ(parameters.size(), 1u);
  EXPECT_EQ(parameters[0], "my list.txt");
}

TEST(UpperCased, FoldsOnlyAsciiLetters) {
  // The characters next to the letters in ASCII ('[', '`', '{') and a byte above 127 stay as they
  // are.
  EXPECT_EQ(UpperCased("aZz[`{\xe4/k"), "AZZ[`{\xe4/K");
}

}  // namespace
