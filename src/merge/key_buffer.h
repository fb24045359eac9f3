#pragma once
// An upper-cased key, kept across reads. It grows to the longest key and keeps
// copySlack spare bytes for CopyBlocks.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "block_copy.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// Sixteen bytes at a time: a byte from 'a' to 'z' loses the bit 0x20. Signed
// comparisons serve, since bytes from 0x80 on count as negative and fail the
// first one.
inline void UpperCaseBlock(const char* from, char* to) {
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * part));
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('a' - 1)),
                                          _mm_cmplt_epi8(bytes, _mm_set1_epi8('z' + 1)));
    const __m128i upper = _mm_sub_epi8(bytes, _mm_and_si128(letters, _mm_set1_epi8(0x20)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * part), upper);
  }
}
#else
inline void UpperCaseBlock(const char* from, char* to) {
  for (size_t i = 0; i < copySlack; i += 8) {
    uint64_t word;
    std::memcpy(&word, from + i, 8);
    word = UpperCaseWord(word);
    std::memcpy(to + i, &word, 8);
  }
}
#endif

// text must have copySlack bytes to spare after it, as the lines of a reader
// have; the bytes written past the key's end fall into the buffer's own spare.
// Whole blocks of copySlack bytes, as CopyBlocks moves them: most keys take
// one, and a loop that ends after as many words as the key has would end at
// a different count for nearly every line, which the processor cannot foresee.
inline void UpperCaseKey(KeyBuffer& key, std::string_view text) {
  MakeRoomForKey(key, text.size());
  char* out = key.bytes.get();
  size_t i = 0;
  do {
    UpperCaseBlock(text.data() + i, out + i);
    i += copySlack;
  } while (i < text.size());
  key.size = text.size();
}
