#include "record.h"

#include <cstring>

namespace {

void MakeRoom(Record& r, size_t size) {
  if (r.bytes.size() < size + copySlack) r.bytes.resize(2 * size + copySlack);
}

}  // namespace

void ClearRecord(Record& r) {
  r.size = 0;
  r.lineStarts.clear();
  r.error = RecordError::none;
  r.unended = false;
}

void AppendLine(Record& r, std::string_view line) {
  const size_t joint = r.lineStarts.empty() ? 0 : 1;
  MakeRoom(r, r.size + joint + line.size());
  if (joint) r.bytes[r.size] = '\n';
  r.lineStarts.push_back(static_cast<uint32_t>(r.size + joint));
  std::memcpy(r.bytes.data() + r.size + joint, line.data(), line.size());
  r.size += joint + line.size();
}

void CopyRecord(Record& to, const Record& from) {
  MakeRoom(to, from.size);
  std::memcpy(to.bytes.data(), from.bytes.data(), from.size);
  to.size = from.size;
  to.lineStarts.assign(from.lineStarts.begin(), from.lineStarts.end());
  to.lineNumber = from.lineNumber;
  to.file = from.file;
  to.keys = from.keys;
  to.error = from.error;
  to.unended = from.unended;
}
