#include <gtest/gtest.h>

#include "line_reader.h"
#include "memory_file.h"

namespace {

struct ReadCase {
  std::string contents;
  std::vector<std::string> lines;
  LineEnd firstLineEnd;
  bool dataAfterEndMark = false;
};

const ReadCase readCases[] = {
    {"", {}, LineEnd::None},
    {"a\r\nb\r\n", {"a", "b"}, LineEnd::CrLf},
    {"a\rb\rc", {"a", "b", "c"}, LineEnd::CrLf},
    {"a\nb\n", {"a", "b"}, LineEnd::Lf},
    {"a\r\n\nb\r\rc\n\r", {"a", "", "b", "", "c", ""}, LineEnd::CrLf},
    {"\n\n", {"", ""}, LineEnd::Lf},
    {"last line unended", {"last line unended"}, LineEnd::None},
    {"a\r\nb\x1a" "c\r\n", {"a", "b"}, LineEnd::CrLf, true},
    {"a\n\x1a\x1a\x1a", {"a"}, LineEnd::Lf},
    {"\x1a\n", {}, LineEnd::None, true},
    {"a\x1a", {"a"}, LineEnd::None},
    {"tab\tand \x7f\xff bytes\r\n", {"tab\tand \x7f\xff bytes"}, LineEnd::CrLf},
    {std::string(300, 'x') + "\r\n" + std::string(70, 'y'),
     {std::string(300, 'x'), std::string(70, 'y')}, LineEnd::CrLf},
};

struct RepeatCase {
  std::string contents;
  std::vector<size_t> repeats;  // CountRepeats after each line
};

const RepeatCase repeatCases[] = {
    {"a\r\na\r\na\r\nb\r\n", {2, 1, 0, 0}},
    {"a\na\nab\na", {1, 0, 0, 0}},
    {"\r\n\r\n\r\n", {2, 1, 0}},
    {"a\r\na\na\r\n", {0, 0, 0}},              // the line ends differ
    {"a\ra\r\na\r\n", {0, 1, 0}},              // a lone CR: never
    {"a\x1a" "a\x1a" "a\x1a", {0}},             // nothing after the list's end
    {"ab\r\nab\r\nab\r\x1a", {1, 0, 0}},
};

// Repeats are lines that are the same bytes as the one before, line end and
// all; passing over them leaves the reader at the first other line.
TEST(ReadLine, CountsAndPassesOverLinesThatRepeatTheLastOneExactly) {
  for (const RepeatCase& c : repeatCases) {
    SCOPED_TRACE(testing::PrintToString(c.contents));
    const int fd = MemoryFile(c.contents);
    LineReader reader = OpenLineReader(fd, 4096);
    std::vector<size_t> counts;
    for (std::string_view line; ReadLine(reader, line);) counts.push_back(CountRepeats(reader, line));
    EXPECT_EQ(counts, c.repeats);
    close(fd);
  }
  const int fd = MemoryFile("x\r\nx\r\nx\r\ny\r\n");
  LineReader reader = OpenLineReader(fd, 4096);
  std::string_view line = NextLine(reader);
  line = SkipRepeats(reader, line, CountRepeats(reader, line));
  EXPECT_EQ(line, "x");
  EXPECT_EQ(NextLine(reader), "y");
  close(fd);
}

// A CR LF pair on each side of the boundary between two words of the line
// table, and lines that end exactly there or run on across words.
TEST(ReadLine, CutsCrLfPairsWhereverTheyFallInTheLineTable) {
  for (size_t length = 60; length <= 130; ++length) {
    const std::string first(length, 'x');
    const std::string contents = first + "\r\ny\r\n\nz\r\n";
    for (size_t bufferSize : {64, 4096}) {
      const int fd = MemoryFile(contents);
      LineReader reader = OpenLineReader(fd, bufferSize);
      std::vector<std::string> lines;
      for (std::string_view line; ReadLine(reader, line);) lines.emplace_back(line);
      EXPECT_EQ(lines, (std::vector<std::string>{first, "y", "", "z"}))
          << "first line of " << length << ", buffer " << bufferSize;
      close(fd);
    }
  }
}

// Small buffers put line ends, CR LF pairs and Ctrl-Z on every possible
// boundary between reads, and make long lines grow the buffer.
TEST(ReadLine, SplitsListsAtEveryKindOfLineEndWhateverTheBufferSize) {
  for (const ReadCase& c : readCases) {
    for (size_t bufferSize : {1, 2, 3, 5, 64, 100, 4096}) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(c.contents) << " buffer "
                                      << bufferSize);
      const int fd = MemoryFile(c.contents);
      LineReader reader = OpenLineReader(fd, bufferSize);
      std::vector<std::string> lines;
      for (std::string_view line; ReadLine(reader, line);) lines.emplace_back(line);
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(reader.firstLineEnd, c.firstLineEnd);
      EXPECT_EQ(HasDataAfterEndMark(reader), c.dataAfterEndMark);
      close(fd);
    }
  }
}

}  // namespace
