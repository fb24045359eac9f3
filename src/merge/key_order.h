#pragma once
// Key comparison, called once or twice for every line merged: unsigned byte
// order, eight bytes per step, inline because a memcmp call costs more than
// the comparison of two short lines. A key shorter than eight bytes, or the
// tail of a longer one, is one masked step: both keys must have eight
// readable bytes after their end, as lines in a reader's buffer and the
// upper-cased keys have.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "the masked steps take the first bytes low");

inline uint64_t KeyWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

// The first `bytes` (1 to 7) bytes of a word.
inline uint64_t FirstBytes(uint64_t word, size_t bytes) {
  return word & (~uint64_t{0} >> (64 - 8 * bytes));
}

// Without a branch: in a merge, which key is the smaller is as good as random.
inline int CompareWords(uint64_t x, uint64_t y) {
  x = __builtin_bswap64(x);
  y = __builtin_bswap64(y);
  return static_cast<int>(x > y) - static_cast<int>(x < y);
}

// Negative, zero or positive; a key that starts another one sorts before it.
inline int CompareKeys(std::string_view a, std::string_view b) {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    const uint64_t x = KeyWord(a.data() + i), y = KeyWord(b.data() + i);
    if (x != y) return CompareWords(x, y);
  }
  if (i < common) {
    const uint64_t x = FirstBytes(KeyWord(a.data() + i), common - i);
    const uint64_t y = FirstBytes(KeyWord(b.data() + i), common - i);
    if (x != y) return CompareWords(x, y);
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

inline bool KeysEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  for (; i + 8 <= a.size(); i += 8) {
    if (KeyWord(a.data() + i) != KeyWord(b.data() + i)) return false;
  }
  return i == a.size() ||
         FirstBytes(KeyWord(a.data() + i) ^ KeyWord(b.data() + i), a.size() - i) == 0;
}
