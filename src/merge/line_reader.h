#pragma once
// Reads a list line by line through one large buffer: each line is a view into
// the buffer, valid until the next ReadLine on the same reader. The buffer grows
// only when one line does not fit, so memory follows the longest line.

#include <cstddef>
#include <memory>
#include <string_view>

// The first line end met, which decides the line end of the merged list.
enum class LineEnd { None, CrLf, Lf };

struct LineReader {
  int fd = -1;
  std::unique_ptr<char[]> buffer;
  size_t capacity = 0;
  size_t begin = 0;  // unread bytes are buffer[begin, end)
  size_t end = 0;
  bool sourceEnded = false;  // read() has reported the end of the file
  bool exhausted = false;    // no line follows
  bool endMarkMet = false;   // a Ctrl-Z ended the list
  bool skipLf = false;       // the last line ended with CR, whose LF may follow
  LineEnd firstLineEnd = LineEnd::None;
};

constexpr size_t readBufferSize = 128 * 1024;

LineReader OpenLineReader(int fd, size_t bufferSize = readBufferSize);

// The next line without its line end; false at the end of the list. CR LF, a
// lone CR and a lone LF each end a line; Ctrl-Z or the end of the file ends
// the list, and an unended last line still counts.
bool ReadLine(LineReader& reader, std::string_view& line);

// After the list has been read to its end: whether the file holds anything
// after its Ctrl-Z other than further Ctrl-Z bytes.
bool HasDataAfterEndMark(LineReader& reader);
