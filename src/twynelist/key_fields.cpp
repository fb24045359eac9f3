#include "key_fields.h"

#include <bit>

#include "date_time_keys.h"
#include "short_text_keys.h"

namespace {

constexpr char lineJoint = '\n';

// The fields of a record's text, as offsets. Kept in two arrays rather than
// as pairs: a pair written as two halves and read back whole stalls the load.
struct FieldSpans {
  uint32_t offset[maxKeyFields];
  uint32_t length[maxKeyFields];
};

void PutField(FieldSpans& fields, int i, size_t begin, size_t end) {
  fields.offset[i] = static_cast<uint32_t>(begin);
  fields.length[i] = static_cast<uint32_t>(end - begin);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Empty: no text on any line; blank: nothing but blanks.
RecordError EmptyOrBlank(std::string_view text) {
  bool blanks = false;
  for (const char c : text) {
    if (IsBlank(c)) {
      blanks = true;
    } else if (c != lineJoint) {
      return RecordError::none;
    }
  }
  return blanks ? RecordError::blank : RecordError::empty;
}

// Splits at every run of delimiters; runs at the start of a line make no field.
struct FieldScan {
  const KeyRules& rules;
  const char* text;
  size_t size;
  size_t at = 0;
  bool spaceSeen = false;  // on the current line, for "S"

  bool IsLineJoint() const { return text[at] == lineJoint; }

  bool IsDelimiterHere() const {
    const char c = text[at];
    if (!rules.isDelimiter[static_cast<unsigned char>(c)]) return false;
    return !rules.afterFirstSpace || c == ' ' || spaceSeen;
  }

  void Step() {
    if (text[at] == ' ') spaceSeen = true;
    ++at;
  }

  void StepOverJoint() {
    ++at;
    spaceSeen = false;
  }
};

int SplitAtRuns(FieldScan& scan, FieldSpans& fields, int wanted) {
  int count = 0;
  while (count < wanted) {
    while (scan.at < scan.size && (scan.IsLineJoint() || scan.IsDelimiterHere())) {
      if (scan.IsLineJoint()) {
        scan.StepOverJoint();
      } else {
        scan.Step();
      }
    }
    if (scan.at == scan.size) break;
    const size_t begin = scan.at;
    while (scan.at < scan.size && !scan.IsLineJoint() && !scan.IsDelimiterHere()) scan.Step();
    PutField(fields, count++, begin, scan.at);
  }
  return count;
}

RecordError MissingField(int field, int found) {
  return found == field - 1 ? RecordError::key : RecordError::field;
}

#ifdef __SSE2__
// A short text's fields from its marks: a field starts at a byte that ends
// none after one that does (or at the start), and stops at the next mark.
// The text must have 64 readable bytes, as record texts have.
int SplitAtMarks(const KeyRules& rules, std::string_view record, FieldSpans& fields, int wanted) {
  const uint64_t ends = FieldEndMarks(rules, record);
  uint64_t starts = ~ends & ((ends << 1) | 1);
  int count = 0;
  for (; count < wanted && starts != 0; ++count) {
    const int begin = std::countr_zero(starts);
    const uint64_t after = ends & (~uint64_t{0} << begin);
    const size_t end = after != 0 ? static_cast<size_t>(std::countr_zero(after)) : record.size();
    PutField(fields, count, static_cast<size_t>(begin), end);
    starts &= starts - 1;
  }
  return count;
}
#endif

// The common case: every delimiter counts wherever it stands, so a field
// ends at the first byte the table marks.
int SplitAtRunsPlainly(const KeyRules& rules, std::string_view record, FieldSpans& fields, int wanted) {
#ifdef __SSE2__
  if (record.size() <= 64 && rules.fewEndCount > 0) return SplitAtMarks(rules, record, fields, wanted);
#endif
  const unsigned char* text = reinterpret_cast<const unsigned char*>(record.data());
  const size_t size = record.size();
  size_t at = 0;
  int count = 0;
  while (count < wanted) {
    while (at < size && rules.endsField[text[at]]) ++at;
    if (at == size) break;
    const size_t begin = at;
    while (at < size && !rules.endsField[text[at]]) ++at;
    PutField(fields, count++, begin, at);
  }
  return count;
}

// Delimiters in a row, from the scan's place, up to the run length; the scan
// stays where it was.
int DelimitersAhead(const FieldScan& scan) {
  FieldScan look = scan;
  int run = 0;
  while (run < scan.rules.runLength && look.at < look.size && !look.IsLineJoint() &&
         look.IsDelimiterHere()) {
    ++run;
    look.Step();
  }
  return run;
}

// Exactly runLength delimiters in a row make one separator, so fields may be
// empty; fewer belong to the field's text. Every line starts a field.
int SplitAtCounts(FieldScan& scan, FieldSpans& fields, int wanted) {
  int count = 0;
  size_t begin = 0;
  while (count < wanted) {
    if (scan.at == scan.size || scan.IsLineJoint()) {
      PutField(fields, count++, begin, scan.at);
      if (scan.at == scan.size) break;
      scan.StepOverJoint();
      begin = scan.at;
    } else if (DelimitersAhead(scan) == scan.rules.runLength) {
      PutField(fields, count++, begin, scan.at);
      for (int i = 0; i < scan.rules.runLength; ++i) scan.Step();
      begin = scan.at;
    } else {
      scan.Step();
    }
  }
  return count;
}

// The key length as compared: right-justified fields count at their width.
size_t PaddedLength(const KeyField& field, uint32_t length) {
  return field.kind == KeyKind::rightJustified && length < static_cast<uint32_t>(field.width)
             ? static_cast<size_t>(field.width) : length;
}

RecordError ReadValue(const KeyField& field, std::string_view text, KeySlice& key) {
  if (field.kind == KeyKind::date) {
    const auto date = ReadDate(text);
    if (!date) return RecordError::date;
    key.value = *date;
  } else if (field.kind == KeyKind::time) {
    const auto time = ReadTime(text);
    if (!time) return RecordError::time;
    key.value = *time;
  }
  return RecordError::none;
}

// The fields of the record's text, at most `wanted` of them.
int SplitFields(const KeyRules& rules, std::string_view record, FieldSpans& fields, int wanted) {
  if (rules.runLength == 0 && !rules.afterFirstSpace) return SplitAtRunsPlainly(rules, record, fields, wanted);
  FieldScan scan{rules, record.data(), record.size()};
  return rules.runLength == 0 ? SplitAtRuns(scan, fields, wanted) : SplitAtCounts(scan, fields, wanted);
}

// Kept out of FindKeys so that a whole-line key does not pay for setting up
// the field table and its stack guard on every record.
[[gnu::noinline]] RecordError FindFieldKeys(const KeyRules& rules, std::string_view record, RecordKeys& keys) {
  FieldSpans fields;
  const int found = SplitFields(rules, record, fields, rules.lastField);
  size_t length = 0, padded = 0;
  for (int i = 0; i < rules.fieldCount; ++i) {
    const KeyField& field = rules.fields[i];
    if (field.field > found) return MissingField(field.field, found);
    const uint32_t fieldLength = fields.length[field.field - 1];
    keys[i] = {fields.offset[field.field - 1], fieldLength, 0};
    length += fieldLength;
    padded += PaddedLength(field, fieldLength);
  }
  if (length > maxKeyLength) return RecordError::length;
  for (int i = 0; rules.readsValues && i < rules.fieldCount; ++i) {
    const std::string_view text = record.substr(keys[i].offset, keys[i].length);
    const RecordError error = ReadValue(rules.fields[i], text, keys[i]);
    if (error != RecordError::none) return error;
  }
  return padded > maxKeyLength ? RecordError::padding : RecordError::none;
}

}  // namespace

RecordError FindKeysCarefully(const KeyRules& rules, std::string_view text, RecordKeys& keys) {
  const RecordError error = EmptyOrBlank(text);
  if (error != RecordError::none || WholeRecordKey(rules)) return error;
  return FindFieldKeys(rules, text, keys);
}
