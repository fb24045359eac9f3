/*
 * Builds the line table and searches it: each 64-byte block of the buffer becomes one word whose
 * bit i is set where byte i is a CR, LF or Ctrl-Z. The word is built with SSE2 compares, with AVX2
 * where the processor reports it, or with a plain byte loop. MarkLineBreaks picks the route once
 * per process, and FarLineBreak walks whole words for a line that spans more than one block.
 */
#include "line_scan.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

uint64_t BlockMarks(const char* p) {
#ifdef __SSE2__
  const __m128i cr = _mm_set1_epi8(carriageReturn);
  const __m128i lf = _mm_set1_epi8(lineFeed);
  const __m128i mark = _mm_set1_epi8(endOfFileMark);
  uint64_t bits = 0;
  // Four 16-byte loads cover one block, and each 16-bit mask is shifted to 16 * part; byte 37
  // (part 2, lane 5) lands at bit 37.
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
        _mm_cmpeq_epi8(bytes, mark));
    bits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(hits))) << (16 * part);
  }
  return bits;
#else
  uint64_t bits = 0;
  for (size_t i = 0; i < markBlock; ++i) {
    const char c = p[i];
    bits |= static_cast<uint64_t>(c == carriageReturn || c == lineFeed || c == endOfFileMark) << i;
  }
  return bits;
#endif
}

#if defined(__x86_64__)
// Two 32-byte steps per word where the processor has them: the table is
// built for every byte read, so its cost is a good part of the reading.
__attribute__((target("avx2"))) uint64_t HalfWordMarks(const char* p) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i hits = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(carriageReturn)),
                      _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(lineFeed))),
      _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(endOfFileMark)));
  // The mask can set bit 31, which makes the int negative; casting to uint32_t keeps that bit out
  // of the upper half once the value is widened.
  return static_cast<uint32_t>(_mm256_movemask_epi8(hits));
}

__attribute__((target("avx2"))) void MarkLineBreaksWide(const char* data, size_t words,
                                                        uint64_t* marks) {
  for (size_t word = 0; word < words; ++word) {
    const char* p = data + word * markBlock;
    // The second 32 bytes fill bits 32 to 63.
    marks[word] = HalfWordMarks(p) | HalfWordMarks(p + 32) << 32;
  }
}

bool HasWideSteps() { return __builtin_cpu_supports("avx2"); }
#endif

}  // namespace

size_t FarLineBreak(const uint64_t* marks, size_t from, size_t size) {
  size_t word = from / markBlock;
  // Clears the bits below from in its word; for from = 70 that is word 1, with bits 0 to 5
  // cleared.
  uint64_t bits = marks[word] & (~uint64_t{0} << (from % markBlock));
  while (bits == 0) {
    // Stops once the next word would start at or past size.
    if (++word * markBlock >= size) return size;
    bits = marks[word];
  }
  const size_t at = word * markBlock + static_cast<size_t>(__builtin_ctzll(bits));
  // A bit past size, from slack bytes or an earlier fill, counts as no line break.
  return at < size ? at : size;
}

void MarkLineBreaks(const char* data, size_t size, uint64_t* marks) {
  // Rounds up, so the last partial block reads bytes past size, which must be readable and zero.
  const size_t words = MarkWords(size);
#if defined(__x86_64__)
  // Tested on the first call only; later calls reuse the result.
  static const bool wide = HasWideSteps();
  if (wide) return MarkLineBreaksWide(data, words, marks);
#endif
  for (size_t word = 0; word < words; ++word) marks[word] = BlockMarks(data + word * markBlock);
}
