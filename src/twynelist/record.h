#pragma once
// One record of a list: its lines side by side in a buffer of its own, joined
// by '\n', with spare bytes after the last one (the output writer and the key
// comparison read a few bytes past a line's end). Key fields are found once
// per record and kept as offsets into that buffer, so a record can change
// hands (std::swap) without a copy and without its keys going stale.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "block_copy.h"
#include "list_request.h"
#include "record_error.h"

// One key field of a record: where it stands, and the value of a date (days
// in the calendar's order) or a time (seconds since midnight).
struct KeySlice {
  uint32_t offset = 0;
  uint32_t length = 0;
  int64_t value = 0;
};

using RecordKeys = std::array<KeySlice, maxKeyFields>;

struct Record {
  std::vector<char> bytes;         // text, then copySlack spare bytes
  size_t size = 0;                 // bytes of text
  std::vector<uint32_t> lineStarts;  // the offset of each line's first byte
  uint64_t lineNumber = 0;         // of its first line in its file
  int file = 0;                    // 1 or 2
  RecordKeys keys{};
  RecordError error = RecordError::none;
  bool unended = false;  // the list ended before the empty line that ends it
  // The sequence test's result, kept so that the duplicate test need not
  // compare again: the first line of the record of the same file it was
  // compared with (0: none), and whether their keys were equal.
  uint64_t comparedLine = 0;
  bool sameKeyAsCompared = false;
};

inline std::string_view RecordText(const Record& r) { return {r.bytes.data(), r.size}; }

inline size_t RecordLineCount(const Record& r) { return r.lineStarts.size(); }

// Line i without its joining '\n'.
inline std::string_view RecordLine(const Record& r, size_t i) {
  const size_t begin = r.lineStarts[i];
  const size_t end = i + 1 < r.lineStarts.size() ? r.lineStarts[i + 1] - 1 : r.size;
  return {r.bytes.data() + begin, end - begin};
}

inline std::string_view KeyFieldText(const Record& r, const KeySlice& key) {
  return {r.bytes.data() + key.offset, key.length};
}

inline void ClearRecord(Record& r) {
  r.size = 0;
  r.lineStarts.clear();
  r.error = RecordError::none;
  r.unended = false;
  r.comparedLine = 0;
}

// Grows the buffer (keeping its text) when size bytes and the spare ones do
// not fit.
void MakeRoomInRecord(Record& r, size_t size);

// Adds a line at the end of the record. The line must have copySlack
// readable bytes after it, as the lines of a reader have: it is copied in
// whole blocks.
inline void AppendLine(Record& r, std::string_view line) {
  const size_t joint = r.lineStarts.empty() ? 0 : 1;
  const size_t at = r.size + joint;
  if (r.bytes.size() < at + line.size() + copySlack) MakeRoomInRecord(r, at + line.size());
  if (joint) r.bytes[r.size] = '\n';
  r.lineStarts.push_back(static_cast<uint32_t>(at));
  CopyBlocks(r.bytes.data() + at, line.data(), line.size());
  r.size = at + line.size();
}

// Makes the record the one line given (with copySlack readable bytes after
// it), in place of whatever it held. A one-line record's line table is
// always {0}, so a table of one entry stays as it is.
inline void SetOneLineRecord(Record& r, std::string_view line) {
  r.error = RecordError::none;
  r.unended = false;
  r.comparedLine = 0;
  if (r.bytes.size() < line.size() + copySlack) MakeRoomInRecord(r, line.size());
  CopyBlocks(r.bytes.data(), line.data(), line.size());
  r.size = line.size();
  if (r.lineStarts.size() != 1) r.lineStarts.assign(1, 0);
}

// Makes to a copy of from, reusing to's buffers.
void CopyRecord(Record& to, const Record& from);
