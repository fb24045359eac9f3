#pragma once
// An upper-cased key, kept across reads. It grows to the longest key and keeps
// copySlack spare bytes for CopyBlocks.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "block_copy.h"

struct KeyBuffer {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  size_t capacity = 0;
};

void ReserveKey(KeyBuffer& key, size_t size);

// Grows the buffer only when size bytes do not fit.
inline void MakeRoomForKey(KeyBuffer& key, size_t size) {
  if (!key.bytes || size > key.capacity) ReserveKey(key, size);
}

inline std::string_view KeyText(const KeyBuffer& key) { return {key.bytes.get(), key.size}; }

// Only a-z are folded; every other byte stays as it is.
inline char UpperCaseLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Eight bytes at a time: a byte whose low seven bits lie in a-z and whose top
// bit is clear loses its 0x20 bit; no carry crosses from one byte to the next.
inline uint64_t UpperCaseWord(uint64_t word) {
  constexpr uint64_t ones = 0x0101010101010101, tops = 0x8080808080808080;
  const uint64_t low = word & ~tops;
  const uint64_t fromA = low + (0x80 - 'a') * ones;      // top bit set from 'a' on
  const uint64_t pastZ = low + (0x80 - 'z' - 1) * ones;  // top bit set after 'z'
  const uint64_t letters = (fromA ^ pastZ) & ~word & tops;
  return word ^ (letters >> 2);
}

// text must have copySlack bytes to spare after it, as the lines of a reader
// have; the bytes written past the key's end fall into the buffer's own spare.
inline void UpperCaseKey(KeyBuffer& key, std::string_view text) {
  MakeRoomForKey(key, text.size());
  char* out = key.bytes.get();
  for (size_t i = 0; i < text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    word = UpperCaseWord(word);
    std::memcpy(out + i, &word, 8);
  }
  key.size = text.size();
}
