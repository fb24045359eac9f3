#include "output_writer.h"

#include <algorithm>
#include <cstring>

#include "runtime_error.h"
#include "write_all.h"

namespace {

std::unique_ptr<char[]> NewBuffer(size_t capacity) {
  return std::make_unique_for_overwrite<char[]>(capacity + copySlack);
}

void WriteNow(OutputWriter& w) {
  const int error = WriteAllBytes(w.fd, w.buffer.get(), w.used);
  if (error >= 0) RuntimeError(error, Activity::Writing, "write of output");
  w.used = 0;
}

// The writing thread starts with the first full buffer, so that short lists
// never start one.
void StartBehind(OutputWriter& w) {
  w.behind = std::make_unique<WriteBehind>();
  if (!StartWriteBehind(*w.behind, w.fd)) {
    w.behind.reset();
    w.alone = true;
    return;
  }
  w.spare = NewBuffer(w.capacity);
}

// The full buffer goes to the writing thread; the merge goes on in the other.
// Without one, the merge writes the buffer itself.
void HandOver(OutputWriter& w) {
  if (!w.behind && !w.alone) StartBehind(w);
  if (w.alone) return WriteNow(w);
  WaitForWriteBehind(*w.behind);
  std::swap(w.buffer, w.spare);
  WriteBehindAsync(*w.behind, w.spare.get(), w.used);
  w.used = 0;
}

void Put(OutputWriter& w, std::string_view bytes) {
  while (!bytes.empty()) {
    if (w.used == w.capacity) HandOver(w);
    const size_t part = std::min(bytes.size(), w.capacity - w.used);
    std::memcpy(w.buffer.get() + w.used, bytes.data(), part);
    w.used += part;
    bytes.remove_prefix(part);
  }
}

}  // namespace

OutputWriter OpenOutputWriter(int fd, size_t bufferSize) {
  OutputWriter writer;
  writer.fd = fd;
  writer.capacity = bufferSize;
  writer.buffer = NewBuffer(bufferSize);
  return writer;
}

void SetLineEnd(OutputWriter& w, std::string_view lineEnd) {
  std::memcpy(w.lineEnd, lineEnd.data(), lineEnd.size());
  w.lineEndSize = lineEnd.size();
}

void WriteLineAcross(OutputWriter& w, std::string_view line) {
  Put(w, line);
  Put(w, std::string_view(w.lineEnd, w.lineEndSize));
}

void FlushOutput(OutputWriter& w) {
  if (w.behind) WaitForWriteBehind(*w.behind);
  WriteNow(w);
}
