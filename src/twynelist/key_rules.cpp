/*
 * Builds KeyRules from a request once. It copies up to maxKeyFields key fields, tracks the highest
 * field number and whether dates or times are read, and fills the delimiter tables and per-field
 * signs. It also sets the flags that pick the faster compare and split paths.
 */
#include "key_rules.h"

#include <algorithm>
#include <string>

namespace {

void SetFewEnds(KeyRules& rules) {
  std::string ends;
  for (int c = 0; c < 256; ++c) {
    if (rules.endsField[c]) ends += static_cast<char>(c);
  }
  // More field-ending bytes than lanes leaves fewEndCount at 0, which turns the lane-based path
  // off.
  if (ends.size() > rules.fewEndLanes.size()) return;
  rules.fewEndCount = static_cast<int>(ends.size());
  for (size_t i = 0; i < rules.fewEndLanes.size(); ++i) {
    // Because '\n' always ends a field, ends is never empty here. Bytes come in ascending order
    // and the last one repeats in spare lanes, so ',' with '\n' fills the lanes with '\n', ',',
    // ',', ','.
    rules.fewEndLanes[i].fill(ends[std::min(i, ends.size() - 1)]);
  }
}

}  // namespace

KeyRules MakeKeyRules(const ListRequest& request) {
  KeyRules rules;
  for (const KeyField& field : request.keyFields) {
    if (rules.fieldCount == maxKeyFields) break;
    rules.fields[rules.fieldCount++] = field;
    if (field.field > rules.lastField) rules.lastField = field.field;
    if (field.kind == KeyKind::date || field.kind == KeyKind::time) rules.readsValues = true;
  }
  for (const char c : request.delimiters.characters) rules.isDelimiter[static_cast<unsigned char>(c)] = true;
  rules.endsField = rules.isDelimiter;
  rules.endsField['\n'] = true;
  rules.runLength = request.delimiters.runLength;
  rules.afterFirstSpace = request.delimiters.afterFirstSpace;
  rules.caseInsensitive = request.caseInsensitive;
  rules.descending = request.descending;
  bool allText = rules.fieldCount > 0;
  for (int i = 0; i < rules.fieldCount; ++i) {
    allText = allText && rules.fields[i].kind == KeyKind::text;
    rules.fieldSign[i] = rules.fields[i].descending != rules.descending ? -1 : 1;
  }
  rules.plainKeys = allText && !rules.caseInsensitive;
  SetFewEnds(rules);
  rules.shortTextKeys = allText && rules.fewEndCount > 0 && rules.runLength == 0 && !rules.afterFirstSpace;
  return rules;
}
