#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "line_scan.h"
#include "runtime_error.h"

namespace {

// Moves the unread bytes to the front, grows the buffer when they fill it, and
// reads what follows.
void Refill(LineReader& r) {
  const size_t unread = r.end - r.begin;
  if (r.begin > 0) {
    std::memmove(r.buffer.get(), r.buffer.get() + r.begin, unread);
    r.begin = 0;
    r.end = unread;
  }
  if (r.end == r.capacity) {
    auto larger = std::make_unique_for_overwrite<char[]>(r.capacity * 2);
    std::memcpy(larger.get(), r.buffer.get(), r.end);
    r.buffer = std::move(larger);
    r.capacity *= 2;
  }
  ssize_t got;
  do {
    got = read(r.fd, r.buffer.get() + r.end, r.capacity - r.end);
  } while (got < 0 && errno == EINTR);
  if (got < 0) RuntimeError(errno, Activity::Reading, "read of input");
  if (got == 0) r.sourceEnded = true;
  r.end += static_cast<size_t>(got);
}

bool TakeLine(LineReader& r, const char* lineBreak, std::string_view& line) {
  const char* start = r.buffer.get() + r.begin;
  line = std::string_view(start, static_cast<size_t>(lineBreak - start));
  r.begin = static_cast<size_t>(lineBreak + 1 - r.buffer.get());
  if (*lineBreak == endOfFileMark) {
    r.exhausted = r.endMarkMet = true;
    return !line.empty();
  }
  if (r.firstLineEnd == LineEnd::None) {
    r.firstLineEnd = *lineBreak == lineFeed ? LineEnd::Lf : LineEnd::CrLf;
  }
  if (*lineBreak == carriageReturn) {
    if (r.begin == r.end) {
      r.skipLf = true;
    } else if (r.buffer[r.begin] == lineFeed) {
      ++r.begin;
    }
  }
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
  reader.capacity = bufferSize;
  reader.buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
  return reader;
}

bool ReadLine(LineReader& r, std::string_view& line) {
  if (r.exhausted) return false;
  size_t scanned = 0;  // bytes after begin known to hold no line break
  for (;;) {
    if (r.skipLf && r.begin < r.end) {
      if (r.buffer[r.begin] == lineFeed) ++r.begin;
      r.skipLf = false;
    }
    const char* data = r.buffer.get();
    const char* lineBreak = FindLineBreak(data + r.begin + scanned, data + r.end);
    if (lineBreak != data + r.end) return TakeLine(r, lineBreak, line);
    if (r.sourceEnded) return TakeUnendedLine(r, line);
    scanned = r.end - r.begin;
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
