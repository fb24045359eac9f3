#pragma once
// The buffer's line table: one bit per buffered byte, set where a CR, LF or
// Ctrl-Z stands. Built once per read without a branch per byte or per line,
// so that finding the next line end is a shift and a bit count.

#include <cstddef>
#include <cstdint>

constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';
constexpr char endOfFileMark = 26;  // Ctrl-Z

constexpr size_t markBlock = 64;  // bytes per word of the table

constexpr size_t MarkWords(size_t bytes) { return (bytes + markBlock - 1) / markBlock; }

// Fills marks for data[0, size). The bytes after size up to a whole block
// must be readable and zero.
void MarkLineBreaks(const char* data, size_t size, uint64_t* marks);

// NextLineBreak for lines longer than a block.
size_t FarLineBreak(const uint64_t* marks, size_t from, size_t size);

// The offset of the first line break at or after from, or size when none.
// The 64 bytes from `from` on are looked at in one step, so that a short line
// costs no loop. Words past size may hold bits of an earlier fill; they all
// stand after size, where no bit counts.
inline size_t NextLineBreak(const uint64_t* marks, size_t from, size_t size) {
  const size_t word = from / markBlock;
  const unsigned shift = from % markBlock;
  const uint64_t window = (marks[word] >> shift) | ((marks[word + 1] << 1) << (63 - shift));
  if (window != 0) {
    const size_t at = from + static_cast<size_t>(__builtin_ctzll(window));
    return at < size ? at : size;
  }
  return from + markBlock < size ? FarLineBreak(marks, from + markBlock, size) : size;
}
