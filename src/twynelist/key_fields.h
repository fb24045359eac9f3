#pragma once
// Finds the key fields of a record once, as offsets into its text, reads the
// dates and times among them, and tells which kind of faulty record it is,
// if any. The sequence test is not made here: it needs the record before.

#include "key_rules.h"
#include "short_text_keys.h"
#include "record.h"

// Fills keys from a record's text (its lines joined by '\n', with copySlack
// readable bytes after it) and tells the kind of faulty record it is, if any.
RecordError FindKeysCarefully(const KeyRules& rules, std::string_view text, RecordKeys& keys);

[[gnu::always_inline]] inline RecordError FindKeysInText(const KeyRules& rules, std::string_view text,
                                                        RecordKeys& keys) {
  if (WholeRecordKey(rules) && StartsWithText(text)) return RecordError::none;
  if (FindShortTextKeys(rules, text, keys)) return RecordError::none;
  return FindKeysCarefully(rules, text, keys);
}

// Fills record.keys and record.error.
inline void FindKeys(const KeyRules& rules, Record& record) {
  record.error = FindKeysInText(rules, RecordText(record), record.keys);
}
