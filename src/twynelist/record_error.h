#pragma once
// The kinds of faulty input record, each with the exit code that halts a
// merge on it and the short name the log and Verbose give it.

#include <string_view>

enum class RecordError {
  none,
  empty,       // no text at all
  blank,       // blanks only
  key,         // the key field is missing
  field,       // a field before the key field is missing too
  sequence,    // out of order within its own file
  length,      // the key passes 255 characters
  date,        // a DT field that is no date
  time,        // a TM field that is no time
  padding,     // right-justified fields push the key past 255 characters
};

struct RecordErrorInfo {
  RecordError error;
  int exitCode;
  std::string_view name;
};

inline constexpr RecordErrorInfo recordErrorTable[] = {
    {RecordError::none, 0, ""},        {RecordError::empty, 71, "empty"},
    {RecordError::blank, 72, "blank"}, {RecordError::key, 73, "key"},
    {RecordError::field, 74, "fld"},   {RecordError::sequence, 75, "seq"},
    {RecordError::length, 76, "len"},  {RecordError::date, 77, "dat"},
    {RecordError::time, 78, "tim"},    {RecordError::padding, 79, "pad"},
};

inline const RecordErrorInfo& ErrorInfo(RecordError error) {
  return recordErrorTable[static_cast<int>(error)];
}

inline bool IsEmptyOrBlank(RecordError error) {
  return error == RecordError::empty || error == RecordError::blank;
}
