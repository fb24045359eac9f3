#pragma once
// The key fields of a short record found sixteen bytes at a time, for the
// common case: fields split at any run of a few delimiter bytes, every key
// field text. The bytes that end a field are marked in one 64-bit mask, and
// each field is read off it.

#include <bit>
#include <cstdint>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "key_rules.h"
#include "record.h"

// The first byte is neither a blank nor a line joint, so the record is
// neither empty nor blank.
inline bool StartsWithText(std::string_view text) {
  constexpr uint64_t blankOrJoint = uint64_t{1} << ' ' | uint64_t{1} << '\t' | uint64_t{1} << '\n';
  const unsigned char first = text.empty() ? ' ' : static_cast<unsigned char>(text[0]);
  return first > ' ' || ((blankOrJoint >> first) & 1) == 0;
}

#ifdef __SSE2__

// Bit i is set where byte i of the text's first 64 ends a field, and for
// every byte past its end. The text must have 64 readable bytes.
inline uint64_t FieldEndMarks(const KeyRules& rules, std::string_view text) {
  const auto lane = [&rules](int i) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(rules.fewEndLanes[i].data()));
  };
  const __m128i end0 = lane(0), end1 = lane(1), end2 = lane(2), end3 = lane(3);
  uint64_t bits = text.size() < 64 ? ~uint64_t{0} << text.size() : 0;
  for (size_t part = 0; 16 * part < text.size(); ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + 16 * part));
    __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, end0), _mm_cmpeq_epi8(bytes, end1));
    if (rules.fewEndCount > 2) {
      hits = _mm_or_si128(hits, _mm_or_si128(_mm_cmpeq_epi8(bytes, end2), _mm_cmpeq_epi8(bytes, end3)));
    }
    bits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(hits))) << (16 * part);
  }
  return bits;
}

// Finds the keys when rules.shortTextKeys, the text has at most 64 bytes
// (and 64 readable ones), it starts with a byte other than a blank or a line
// joint (so it is neither empty nor blank), and every key field is there:
// such keys are good, and fills keys. False otherwise, for the careful search
// to tell why.
[[gnu::always_inline]] inline bool FindShortTextKeys(const KeyRules& rules, std::string_view text,
                                                     RecordKeys& keys) {
  if (!rules.shortTextKeys || text.size() > 64 || !StartsWithText(text)) return false;
  const uint64_t ends = FieldEndMarks(rules, text);
  const uint64_t starts = ~ends & ((ends << 1) | 1);
  for (int i = 0; i < rules.fieldCount; ++i) {
    uint64_t from = starts;
    for (int f = rules.fields[i].field; f > 1; --f) from &= from - 1;
    if (from == 0) return false;
    const int begin = std::countr_zero(from);
    const uint64_t after = ends >> begin;
    const size_t end = after != 0 ? static_cast<size_t>(begin + std::countr_zero(after)) : text.size();
    keys[i] = {static_cast<uint32_t>(begin), static_cast<uint32_t>(end - static_cast<size_t>(begin)), 0};
  }
  return true;
}

#else

inline bool FindShortTextKeys(const KeyRules&, std::string_view, RecordKeys&) { return false; }

#endif
