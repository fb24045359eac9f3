/*
 * Grows a record's buffer and copies one record into another, reusing the target's buffers.
 */
#include "record.h"

#include <cstring>

void MakeRoomInRecord(Record& r, size_t size) {
  // Asking for twice the size leaves room to grow: 100 bytes of text give 200 plus copySlack.
  if (r.bytes.size() < size + copySlack) r.bytes.resize(2 * size + copySlack);
}

void CopyRecord(Record& to, const Record& from) {
  MakeRoomInRecord(to, from.size);
  std::memcpy(to.bytes.data(), from.bytes.data(), from.size);
  to.size = from.size;
  to.lineStarts.assign(from.lineStarts.begin(), from.lineStarts.end());
  to.lineNumber = from.lineNumber;
  to.file = from.file;
  to.keys = from.keys;
  to.error = from.error;
  to.unended = from.unended;
  to.comparedLine = from.comparedLine;
  to.sameKeyAsCompared = from.sameKeyAsCompared;
}
