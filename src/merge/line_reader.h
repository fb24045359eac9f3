#pragma once
// Reads a list line by line through one large buffer: each line is a view into
// the buffer, valid until the next ReadLine on the same reader, and followed
// by at least copySlack readable bytes. The buffer grows only when one line
// does not fit, so memory follows the longest line; every byte is read and
// scanned once, however long its line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "line_scan.h"

// The first line end met, which decides the line end of the merged list.
enum class LineEnd { None, CrLf, Lf };

struct FreeBlock {
  void operator()(void* block) const { std::free(block); }
};

struct LineReader {
  int fd = -1;
  std::unique_ptr<char[], FreeBlock> buffer;     // capacity bytes and spare ones after them
  std::unique_ptr<uint64_t[], FreeBlock> marks;  // the line breaks in the buffer
  size_t capacity = 0;
  size_t begin = 0;    // unread bytes are buffer[begin, end)
  size_t end = 0;
  size_t scanned = 0;  // when above begin: no line break stands in [begin, scanned)
  // A view of a line already read whose bytes must stay (the merge's line
  // before the current one): the bytes are kept in the buffer and the view
  // moves with them. A view without data keeps nothing.
  std::string_view* keptLine = nullptr;
  bool sourceEnded = false;  // read() has reported the end of the file
  bool exhausted = false;    // no line follows
  bool endMarkMet = false;   // a Ctrl-Z ended the list
  bool skipLf = false;       // the last line ended with CR, whose LF may follow
  LineEnd firstLineEnd = LineEnd::None;
  // The list goes on and its first line end is known: NextLine may cut a
  // whole line out of the buffer without a further test. (A pending LF needs
  // none: it is only pending with the buffer read to its end.)
  bool steady = false;
};

constexpr size_t readBufferSize = 256 * 1024;

LineReader OpenLineReader(int fd, size_t bufferSize = readBufferSize);

// The line before the CR or LF at offset lineBreak; a CR takes its LF along.
inline std::string_view CutLine(LineReader& r, size_t lineBreak) {
  const std::string_view line(r.buffer.get() + r.begin, lineBreak - r.begin);
  r.begin = lineBreak + 1;
  if (r.buffer[lineBreak] == carriageReturn) {
    if (r.begin == r.end) {
      r.skipLf = true;
    } else if (r.buffer[r.begin] == lineFeed) {
      ++r.begin;
    }
  }
  return line;
}

// NextLine for everything but a whole line already in the buffer: refills, the
// end of the list, Ctrl-Z and the first line end.
std::string_view NextLineSlowly(LineReader& reader);

// The next line without its line end, or a view without data (nullptr) at the
// end of the list; an empty line has data. CR LF, a lone CR and a lone LF each
// end a line; Ctrl-Z or the end of the file ends the list, and an unended last
// line still counts. The line comes back by value, in registers: a line
// passed back through memory and read again at once stalls the processor.
inline std::string_view NextLine(LineReader& r) {
  if (!r.steady) return NextLineSlowly(r);
  const size_t lineBreak = NextLineBreak(r.marks.get(), r.begin, r.end);
  if (lineBreak == r.end || r.buffer[lineBreak] == endOfFileMark) return NextLineSlowly(r);
  return CutLine(r, lineBreak);
}

// How many lines straight after line, the line NextLine gave last, repeat
// it byte for byte, line end and all, as far as the buffer holds them. None
// for a line with a lone CR at its end (the LF after a repeat could be its
// own) or after the end of the list.
size_t CountRepeats(const LineReader& reader, std::string_view line);

// Passes over count lines that CountRepeats found; gives the last of them.
std::string_view SkipRepeats(LineReader& reader, std::string_view line, size_t count);

// NextLine for callers that prefer a flag: false at the end of the list.
inline bool ReadLine(LineReader& r, std::string_view& line) {
  line = NextLine(r);
  return line.data() != nullptr;
}

// After the list has been read to its end: whether the file holds anything
// after its Ctrl-Z other than further Ctrl-Z bytes.
bool HasDataAfterEndMark(LineReader& reader);
