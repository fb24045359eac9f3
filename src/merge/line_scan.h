#pragma once
// Finding the next line end or end-of-file mark, the merge's innermost loop.

#ifdef __SSE2__
#include <emmintrin.h>
#endif

constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';
constexpr char endOfFileMark = 26;  // Ctrl-Z

// The first CR, LF or Ctrl-Z in [p, end), or end. Like memchr for three bytes
// at once: sixteen bytes per step where the processor allows.
inline const char* FindLineBreak(const char* p, const char* end) {
#ifdef __SSE2__
  const __m128i cr = _mm_set1_epi8(carriageReturn);
  const __m128i lf = _mm_set1_epi8(lineFeed);
  const __m128i mark = _mm_set1_epi8(endOfFileMark);
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
        _mm_cmpeq_epi8(bytes, mark));
    if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(mask);
  }
#endif
  while (p < end && *p != carriageReturn && *p != lineFeed && *p != endOfFileMark) ++p;
  return p;
}
