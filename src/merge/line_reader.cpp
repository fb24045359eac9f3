#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "block_copy.h"
#include "line_scan.h"
#include "runtime_error.h"

namespace {

// After the data: room for the last block of the line table and for CopyBlocks.
constexpr size_t spareBytes = markBlock + copySlack;

void Allocate(LineReader& r, size_t capacity) {
  r.capacity = capacity;
  r.buffer = std::make_unique_for_overwrite<char[]>(capacity + spareBytes);
  // One word more for the look-ahead of NextLineBreak.
  r.marks = std::make_unique<uint64_t[]>(MarkWords(capacity + spareBytes) + 1);
}

void Grow(LineReader& r) {
  auto old = std::move(r.buffer);
  Allocate(r, r.capacity * 2);
  std::memcpy(r.buffer.get(), old.get(), r.end);
}

// Moves the unread bytes to the front, grows the buffer when they fill it, and
// reads what follows.
void Refill(LineReader& r) {
  const size_t unread = r.end - r.begin;
  if (r.begin > 0) {
    std::memmove(r.buffer.get(), r.buffer.get() + r.begin, unread);
    r.begin = 0;
    r.end = unread;
  }
  if (r.end == r.capacity) Grow(r);
  ssize_t got;
  do {
    got = read(r.fd, r.buffer.get() + r.end, r.capacity - r.end);
  } while (got < 0 && errno == EINTR);
  if (got < 0) RuntimeError(errno, Activity::Reading, "read of input");
  if (got == 0) r.sourceEnded = true;
  r.end += static_cast<size_t>(got);
  std::memset(r.buffer.get() + r.end, 0, spareBytes);  // a zero byte is no line break
  MarkLineBreaks(r.buffer.get(), r.end, r.marks.get());
}

bool TakeLine(LineReader& r, size_t lineBreak, std::string_view& line) {
  const char breakByte = r.buffer[lineBreak];
  if (breakByte == endOfFileMark) {
    line = std::string_view(r.buffer.get() + r.begin, lineBreak - r.begin);
    r.begin = lineBreak + 1;
    r.exhausted = r.endMarkMet = true;
    return !line.empty();
  }
  if (r.firstLineEnd == LineEnd::None) {
    r.firstLineEnd = breakByte == lineFeed ? LineEnd::Lf : LineEnd::CrLf;
  }
  CutLine(r, lineBreak, line);
  return true;
}

bool TakeUnendedLine(LineReader& r, std::string_view& line) {
  r.exhausted = true;
  line = std::string_view(r.buffer.get() + r.begin, r.end - r.begin);
  r.begin = r.end;
  return !line.empty();
}

}  // namespace

LineReader OpenLineReader(int fd, size_t bufferSize) {
  LineReader reader;
  reader.fd = fd;
  Allocate(reader, bufferSize);
  return reader;
}

bool ReadLineSlowly(LineReader& r, std::string_view& line) {
  if (r.exhausted) return false;
  for (;;) {
    if (r.skipLf && r.begin < r.end) {
      if (r.buffer[r.begin] == lineFeed) ++r.begin;
      r.skipLf = false;
    }
    const size_t lineBreak = NextLineBreak(r.marks.get(), r.begin, r.end);
    if (lineBreak != r.end) return TakeLine(r, lineBreak, line);
    if (r.sourceEnded) return TakeUnendedLine(r, line);
    Refill(r);
  }
}

bool HasDataAfterEndMark(LineReader& r) {
  if (!r.endMarkMet) return false;
  for (;;) {
    const char* data = r.buffer.get();
    if (std::any_of(data + r.begin, data + r.end, [](char c) { return c != endOfFileMark; })) {
      return true;
    }
    if (r.sourceEnded) return false;
    r.begin = r.end = 0;
    Refill(r);
  }
}
