#include "key_rules.h"

#include <algorithm>
#include <string>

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
  rules.plainKeys = rules.fieldCount > 0 && !rules.caseInsensitive;
  for (int i = 0; i < rules.fieldCount; ++i) {
    rules.plainKeys = rules.plainKeys && rules.fields[i].kind == KeyKind::text;
    rules.fieldSign[i] = rules.fields[i].descending != rules.descending ? -1 : 1;
  }
  std::string ends;
  for (int c = 0; c < 256; ++c) {
    if (rules.endsField[c]) ends += static_cast<char>(c);
  }
  if (ends.size() <= rules.fewEndLanes.size()) {
    rules.fewEndCount = static_cast<int>(ends.size());
    for (size_t i = 0; i < rules.fewEndLanes.size(); ++i) {
      rules.fewEndLanes[i].fill(ends[std::min(i, ends.size() - 1)]);
    }
  }
  rules.shortTextKeys = rules.fieldCount > 0 && rules.fewEndCount > 0 && rules.runLength == 0 &&
                        !rules.afterFirstSpace;
  for (int i = 0; i < rules.fieldCount; ++i) {
    rules.shortTextKeys = rules.shortTextKeys && rules.fields[i].kind == KeyKind::text;
  }
  return rules;
}
