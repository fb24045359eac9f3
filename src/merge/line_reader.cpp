#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "block_copy.h"
#include "line_scan.h"
#include "runtime_error.h"

namespace {

// After the data: room for the look-ahead word of the line table and for
// CopyBlocks, all zero.
constexpr size_t spareBytes = 2 * markBlock;
static_assert(copySlack <= markBlock);

// Large blocks grow in place where the system can move pages instead of
// copying them, so a long line never needs room for two copies of itself.
template <typename T>
void Resize(std::unique_ptr<T[], FreeBlock>& block, size_t count) {
  void* grown = std::realloc(block.get(), count * sizeof(T));
  if (grown == nullptr) OutOfMemory();
  static_cast<void>(block.release());
  block.reset(static_cast<T*>(grown));
}

void Allocate(LineReader& r, size_t capacity) {
  r.capacity = capacity;
  Resize(r.buffer, capacity + spareBytes);
  Resize(r.marks, MarkWords(capacity + spareBytes) + 1);
}

// A view without data (no line yet, or the end of the list) keeps nothing.
bool KeepsLine(const LineReader& r) { return r.keptLine != nullptr && r.keptLine->data() != nullptr; }

size_t KeptOffset(const LineReader& r) {
  return static_cast<size_t>(r.keptLine->data() - r.buffer.get());
}

// The kept line's view follows its bytes to where they now stand.
void MoveKeptLine(LineReader& r, size_t offset) {
  *r.keptLine = std::string_view(r.buffer.get() + offset, r.keptLine->size());
}

void Grow(LineReader& r) {
  const bool keeps = KeepsLine(r);
  const size_t kept = keeps ? KeptOffset(r) : 0;
  Allocate(r, r.capacity * 2);
  if (keeps) MoveKeptLine(r, kept);
}

// Drops the bytes no longer needed, in whole words of the line table, so that
// the table moves with them instead of being built again.
void Compact(LineReader& r) {
  const bool keeps = KeepsLine(r);
  size_t from = keeps ? std::min(r.begin, KeptOffset(r)) : r.begin;
  from -= from % markBlock;
  if (from == 0) return;
  const size_t kept = r.end - from;
  std::memmove(r.buffer.get(), r.buffer.get() + from, kept);
  std::memmove(r.marks.get(), r.marks.get() + from / markBlock, MarkWords(kept) * sizeof(uint64_t));
  r.begin -= from;
  r.end -= from;
  r.scanned = r.scanned > from ? r.scanned - from : 0;
  if (keeps) MoveKeptLine(r, KeptOffset(r) - from);
}

// Reads what follows the buffered bytes and marks the line breaks of the new
// bytes only (and of the word the old ones end in).
void Refill(LineReader& r) {
  Compact(r);
  if (r.end == r.capacity) Grow(r);
  ssize_t got;
  do {
    got = read(r.fd, r.buffer.get() + r.end, r.capacity - r.end);
  } while (got < 0 && errno == EINTR);
  if (got < 0) RuntimeError(errno, Activity::Reading, "read of input");
  if (got == 0) r.sourceEnded = true;
  const size_t firstWord = r.end / markBlock;
  r.end += static_cast<size_t>(got);
  std::memset(r.buffer.get() + r.end, 0, spareBytes);  // a zero byte is no line break
  const size_t lastWord = MarkWords(r.end);  // the look-ahead word, all zero
  MarkLineBreaks(r.buffer.get() + firstWord * markBlock, (lastWord + 1 - firstWord) * markBlock,
                 r.marks.get() + firstWord);
}

std::string_view TakeLine(LineReader& r, size_t lineBreak) {
  const char breakByte = r.buffer[lineBreak];
  if (breakByte == endOfFileMark) {
    const std::string_view line(r.buffer.get() + r.begin, lineBreak - r.begin);
    r.begin = lineBreak + 1;
    r.exhausted = r.endMarkMet = true;
    return line.empty() ? std::string_view() : line;
  }
  if (r.firstLineEnd == LineEnd::None) {
    r.firstLineEnd = breakByte == lineFeed ? LineEnd::Lf : LineEnd::CrLf;
  }
  return CutLine(r, lineBreak);
}

std::string_view TakeUnendedLine(LineReader& r) {
  r.exhausted = true;
  const std::string_view line(r.buffer.get() + r.begin, r.end - r.begin);
  r.begin = r.end;
  return line.empty() ? std::string_view() : line;
}

std::string_view NextLineCarefully(LineReader& r) {
  if (r.exhausted) return {};
  for (;;) {
    if (r.skipLf && r.begin < r.end) {
      if (r.buffer[r.begin] == lineFeed) ++r.begin;
      r.skipLf = false;
    }
    const size_t lineBreak = NextLineBreak(r.marks.get(), std::max(r.begin, r.scanned), r.end);
    if (lineBreak != r.end) {
      r.scanned = 0;
      return TakeLine(r, lineBreak);
    }
    if (r.sourceEnded) return TakeUnendedLine(r);
    r.scanned = r.end;
    Refill(r);
  }
}

// How many bytes from the start of a and b are the same, up to size; eight
// at a time, since repeats run for thousands of bytes.
size_t SameBytes(const char* a, const char* b, size_t size) {
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return i + static_cast<size_t>(__builtin_ctzll(x ^ y)) / 8;
  }
  while (i < size && a[i] == b[i]) ++i;
  return i;
}

// The line just taken and its line end: from its start to the next line.
size_t RepeatPeriod(const LineReader& r, std::string_view line) {
  return static_cast<size_t>(r.buffer.get() + r.begin - line.data());
}

}  // namespace

LineReader OpenLineReader(int fd, size_t bufferSize) {
  LineReader reader;
  reader.fd = fd;
  Allocate(reader, std::max(bufferSize, markBlock));
  std::memset(reader.buffer.get(), 0, reader.capacity + spareBytes);
  std::memset(reader.marks.get(), 0, (MarkWords(reader.capacity + spareBytes) + 1) * sizeof(uint64_t));
  return reader;
}

std::string_view NextLineSlowly(LineReader& r) {
  const std::string_view line = NextLineCarefully(r);
  r.steady = !r.exhausted && r.firstLineEnd != LineEnd::None;
  return line;
}

// The repeats and the line make one stretch of bytes with the line (and its
// line end) as period: it reaches as far as the bytes agree with the same
// bytes one period earlier.
size_t CountRepeats(const LineReader& r, std::string_view line) {
  const char* after = r.buffer.get() + r.begin;
  if (r.exhausted || after[-1] == carriageReturn) return 0;
  return SameBytes(line.data(), after, r.end - r.begin) / RepeatPeriod(r, line);
}

std::string_view SkipRepeats(LineReader& r, std::string_view line, size_t count) {
  const size_t period = RepeatPeriod(r, line);
  r.begin += count * period;
  return {line.data() + count * period, line.size()};
}

bool HasDataAfterEndMark(LineReader& r) {
  if (!r.endMarkMet) return false;
  r.keptLine = nullptr;
  for (;;) {
    const char* data = r.buffer.get();
    if (std::any_of(data + r.begin, data + r.end, [](char c) { return c != endOfFileMark; })) {
      return true;
    }
    if (r.sourceEnded) return false;
    r.begin = r.end;
    Refill(r);
  }
}
