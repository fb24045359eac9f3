#include "output_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "runtime_error.h"

namespace {

void Put(OutputWriter& w, std::string_view bytes) {
  while (!bytes.empty()) {
    if (w.used == w.capacity) FlushOutput(w);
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
  writer.buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
  return writer;
}

void WriteLine(OutputWriter& w, std::string_view line) {
  if (line.size() + w.lineEnd.size() <= w.capacity - w.used) {
    char* out = w.buffer.get() + w.used;
    std::memcpy(out, line.data(), line.size());
    std::memcpy(out + line.size(), w.lineEnd.data(), w.lineEnd.size());
    w.used += line.size() + w.lineEnd.size();
    return;
  }
  Put(w, line);
  Put(w, w.lineEnd);
}

void FlushOutput(OutputWriter& w) {
  size_t done = 0;
  while (done < w.used) {
    const ssize_t written = write(w.fd, w.buffer.get() + done, w.used - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) RuntimeError(errno, Activity::Writing, "write of output");
    if (written == 0) RuntimeError(0, Activity::Writing, "write of output");
    done += static_cast<size_t>(written);
  }
  w.used = 0;
}
