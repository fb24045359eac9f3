/*
 * Compares two records field by field in key priority order, returning the first nonzero order.
 * Its sign is turned when the field's descending flag differs from the run's. Date and time fields
 * compare the values already read into their slices. Text fields compare bytes, taking the slow
 * byte-at-a-time path only when case is folded or padding applies.
 */
#include "key_compare.h"

#include "key_buffer.h"

namespace {

size_t Padding(std::string_view text, size_t width) { return width > text.size() ? width - text.size() : 0; }

int CompareBytes(unsigned char x, unsigned char y) { return x < y ? -1 : x > y ? 1 : 0; }

int CompareValues(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

int CompareField(const KeyRules& rules, const KeyField& field, const char* a, const KeySlice& ka,
                 const char* b, const KeySlice& kb) {
  const std::string_view textA(a + ka.offset, ka.length), textB(b + kb.offset, kb.length);
  if (field.kind == KeyKind::date || field.kind == KeyKind::time) return CompareValues(ka.value, kb.value);
  // Only right-justified fields have a width to pad to.
  return CompareKeyTexts(textA, textB, rules.caseInsensitive, static_cast<size_t>(field.width));
}

}  // namespace

// Slow path: case folded or padded, one byte at a time.
int CompareKeyTextsSlowly(std::string_view a, std::string_view b, bool foldCase, size_t width) {
  // Padding puts blanks before the shorter text. With width 5, "42" reads as "   42" and so orders
  // before "123", which reads as "  123".
  const size_t padA = Padding(a, width), padB = Padding(b, width);
  const size_t lengthA = padA + a.size(), lengthB = padB + b.size();
  const size_t common = lengthA < lengthB ? lengthA : lengthB;
  for (size_t i = 0; i < common; ++i) {
    char x = i < padA ? ' ' : a[i - padA];
    char y = i < padB ? ' ' : b[i - padB];
    if (foldCase) {
      x = UpperCaseLetter(x);
      y = UpperCaseLetter(y);
    }
    if (x != y) return CompareBytes(static_cast<unsigned char>(x), static_cast<unsigned char>(y));
  }
  // When every common position matches, the shorter padded length comes first, so "AB" orders
  // before "ABC".
  return lengthA < lengthB ? -1 : lengthA > lengthB ? 1 : 0;
}

int CompareKeyFieldsOf(const KeyRules& rules, const char* a, const RecordKeys& keysA, const char* b,
                       const RecordKeys& keysB) {
  for (int i = 0; i < rules.fieldCount; ++i) {
    const KeyField& field = rules.fields[i];
    const int order = CompareField(rules, field, a, keysA[i], b, keysB[i]);
    if (order != 0) return field.descending != rules.descending ? -order : order;
  }
  return 0;
}
