#include "key_rules.h"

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
  return rules;
}
