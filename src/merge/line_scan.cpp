#include "line_scan.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

uint64_t BlockMarks(const char* p) {
#ifdef __SSE2__
  const __m128i cr = _mm_set1_epi8(carriageReturn);
  const __m128i lf = _mm_set1_epi8(lineFeed);
  const __m128i mark = _mm_set1_epi8(endOfFileMark);
  uint64_t bits = 0;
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

}  // namespace

size_t FarLineBreak(const uint64_t* marks, size_t from, size_t size) {
  size_t word = from / markBlock;
  uint64_t bits = marks[word] & (~uint64_t{0} << (from % markBlock));
  while (bits == 0) {
    if (++word * markBlock >= size) return size;
    bits = marks[word];
  }
  const size_t at = word * markBlock + static_cast<size_t>(__builtin_ctzll(bits));
  return at < size ? at : size;
}

void MarkLineBreaks(const char* data, size_t size, uint64_t* marks) {
  const size_t words = MarkWords(size);
  for (size_t word = 0; word < words; ++word) marks[word] = BlockMarks(data + word * markBlock);
}
