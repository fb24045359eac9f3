// The merge engine against the plain reference merge on random lists that
// put every path of the engine to work: lines across the ends of small read
// buffers and longer than them, output through small write buffers (and so
// through the writing thread), CR LF, LF and lone CR line ends, Ctrl-Z,
// long runs of repeats from one input and from both, unsorted lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine_merge.h"
#include "reference_merge.h"

namespace {

struct ListShape {
  const char* name;
  const char* alphabet;  // of the lines' characters
  int longestLine;
  bool sorted;
};

const ListShape shapes[] = {
    {"short lines, many repeats", "aAb", 3, true},
    {"lines around eight bytes", "aAbB[ _z~", 12, true},
    {"lines longer than the buffers", "xyXY", 300, true},
    {"unsorted", "aAbB", 4, false},
};

struct Options {
  const char* letters;  // of /C, /D and /K
  bool oneName;
};

const Options optionSets[] = {
    {"", false}, {"K", false}, {"D", false}, {"DK", false}, {"C", false},
    {"CK", false}, {"CD", false}, {"CDK", false}, {"", true}, {"K", true}, {"C", true},
};

MergeRequest RequestFor(const Options& options) {
  const std::string letters = options.letters;
  MergeRequest request;
  request.fileNameCount = options.oneName ? 1 : 2;
  request.caseSensitive = letters.find('C') == std::string::npos;
  request.ascending = letters.find('D') == std::string::npos;
  request.discardDuplicates = letters.find('K') == std::string::npos;
  return request;
}

// Lines in the order the request merges in (when the shape is sorted), each
// with a line end of its own kind; now and then a Ctrl-Z and bytes after it,
// or a last line left unended.
std::string RandomList(std::mt19937& random, const ListShape& shape, const MergeRequest& request) {
  const std::string alphabet = shape.alphabet;
  std::uniform_int_distribution<int> count(0, 400), length(0, shape.longestLine);
  std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<std::string> lines(static_cast<size_t>(count(random)));
  for (std::string& line : lines) {
    for (int k = length(random); k > 0; --k) line += alphabet[letter(random)];
  }
  if (shape.sorted) {
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
      const int order = ReferenceCompare(ReferenceKey(a, request.caseSensitive),
                                         ReferenceKey(b, request.caseSensitive));
      return request.ascending ? order < 0 : order > 0;
    });
  }
  static const char* const lineEnds[] = {"\r\n", "\r\n", "\n", "\r"};
  const int endKind = percent(random) % 4;
  std::string list;
  for (const std::string& line : lines) {
    list += line;
    list += lineEnds[percent(random) < 90 ? endKind : percent(random) % 4];
  }
  const int ending = percent(random);
  if (ending < 10) list += "\x1a" "after the end\r\n";
  if (ending >= 10 && ending < 20) list += "unended";
  return list;
}

TEST(EngineAgainstReference, MergesRandomListsAsThePlainMergeDoes) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> sizeStep(0, 8);
  for (const ListShape& shape : shapes) {
    for (const Options& options : optionSets) {
      const MergeRequest request = RequestFor(options);
      for (int trial = 0; trial < 12; ++trial) {
        const std::string text1 = RandomList(random, shape, request);
        const std::string text2 = options.oneName ? "" : RandomList(random, shape, request);
        const size_t readSize = size_t{64} << sizeStep(random);  // 64 bytes to 16 KiB
        const size_t writeSize = size_t{64} << sizeStep(random);
        const std::string expected =
            ReferenceMerge(SplitList(text1), SplitList(text2), request);
        ASSERT_EQ(EngineMerge(text1, text2, request, readSize, writeSize), expected)
            << shape.name << ", options '" << options.letters << "'"
            << (options.oneName ? ", one name" : "") << ", read buffer " << readSize
            << ", write buffer " << writeSize << "\nfile 1: " << testing::PrintToString(text1)
            << "\nfile 2: " << testing::PrintToString(text2);
      }
    }
  }
}

}  // namespace
