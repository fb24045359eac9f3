#pragma once
// The order of two records by their keys, as the merge, the duplicate test
// and the sequence test all use it: negative when a comes first in the
// merged list, zero when the keys are equal (duplicates).

#include <string_view>

#include "key_order.h"
#include "key_rules.h"
#include "record.h"

// The key fields of two record texts, found by FindKeysInText.
int CompareKeyFieldsOf(const KeyRules& rules, const char* a, const RecordKeys& keysA, const char* b,
                       const RecordKeys& keysB);

// The same when rules.plainKeys.
// The fields before `first` are known to be equal.
inline int ComparePlainKeyFields(const KeyRules& rules, const char* a, const RecordKeys& keysA, const char* b,
                                 const RecordKeys& keysB, int first = 0) {
  for (int i = first; i < rules.fieldCount; ++i) {
    const std::string_view keyA(a + keysA[i].offset, keysA[i].length);
    const std::string_view keyB(b + keysB[i].offset, keysB[i].length);
    const int order = CompareKeys(keyA, keyB);
    if (order != 0) return rules.fieldSign[i] * order;
  }
  return 0;
}

inline int CompareKeyFields(const KeyRules& rules, const Record& a, const Record& b) {
  return CompareKeyFieldsOf(rules, a.bytes.data(), a.keys, b.bytes.data(), b.keys);
}

// The text of two keys, a-z folded to A-Z when case is ignored. Each is
// right-justified in `width` characters (blanks on the left) when width is
// above its length.
int CompareKeyTextsSlowly(std::string_view a, std::string_view b, bool foldCase, size_t width);

// Both texts must have eight readable bytes after them, as record texts have.
inline int CompareKeyTexts(std::string_view a, std::string_view b, bool foldCase, size_t width = 0) {
  if (!foldCase && width <= a.size() && width <= b.size()) return CompareKeys(a, b);
  return CompareKeyTextsSlowly(a, b, foldCase, width);
}

// Two records whose whole text is the key.
inline int CompareWholeKeys(const KeyRules& rules, std::string_view a, std::string_view b) {
  const int order = CompareKeyTexts(a, b, rules.caseInsensitive);
  return rules.descending ? -order : order;
}

inline int CompareRecordKeys(const KeyRules& rules, const Record& a, const Record& b) {
  if (!WholeRecordKey(rules)) return CompareKeyFields(rules, a, b);
  return CompareWholeKeys(rules, RecordText(a), RecordText(b));
}
