#pragma once
// How the merge key of a record is found and ordered: the key fields in
// priority order with their flags, the field delimiters, case and direction.
// Built once per run from the request.

#include <array>
#include <cstdint>

#include "list_request.h"

inline constexpr size_t maxKeyLength = 255;

struct KeyRules {
  std::array<KeyField, maxKeyFields> fields{};
  int fieldCount = 0;   // 0: the whole record is the key
  int lastField = 0;    // the highest field number any key names
  bool readsValues = false;  // a date or time field is among the keys
  std::array<bool, 256> isDelimiter{};
  std::array<bool, 256> endsField{};  // a delimiter, or the joint between two lines
  int runLength = 0;    // delimiters in a row that make one separator; 0: any run
  bool afterFirstSpace = false;  // delimiters other than the space count after a line's first space
  bool caseInsensitive = false;
  bool descending = false;
  // Every key field is text and case counts: keys compare byte by byte.
  bool plainKeys = false;
  std::array<int, maxKeyFields> fieldSign{};  // -1 where a field's order is turned round
  // The bytes that end a field when there are few of them (the delimiters
  // and the joint between lines), for finding fields many bytes at a time:
  // each sixteen times, the last one again in the lanes left over.
  int fewEndCount = 0;  // 0: too many to list
  std::array<std::array<char, 16>, 4> fewEndLanes{};
  // Fields split at any run of those few bytes, and every key field text.
  bool shortTextKeys = false;
};

KeyRules MakeKeyRules(const ListRequest& request);

inline bool WholeRecordKey(const KeyRules& rules) { return rules.fieldCount == 0; }
