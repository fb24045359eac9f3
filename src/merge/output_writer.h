#pragma once
// Writes the merged list through two large buffers: while one is written by
// a thread of its own, the merge fills the other. Where the system will not
// start the thread, one buffer serves and the merge writes it itself.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "block_copy.h"
#include "write_behind.h"

struct OutputWriter {
  int fd = -1;
  std::unique_ptr<char[]> buffer;  // being filled
  std::unique_ptr<char[]> spare;   // being written, once the first one is full
  std::unique_ptr<WriteBehind> behind;  // started for lists of more than one buffer
  bool alone = false;  // no thread could be started: the merge writes for itself
  size_t capacity = 0;
  size_t used = 0;
  char lineEnd[2] = {'\r', '\n'};
  size_t lineEndSize = 2;
};

constexpr size_t writeBufferSize = 1024 * 1024;

OutputWriter OpenOutputWriter(int fd, size_t bufferSize = writeBufferSize);

// "\r\n" or "\n".
void SetLineEnd(OutputWriter& writer, std::string_view lineEnd);

// WriteLine for a line that does not fit in what is left of the buffer.
void WriteLineAcross(OutputWriter& writer, std::string_view line);

// Writes line followed by the writer's line end. line must have copySlack
// readable bytes after it, as the lines of a LineReader have. Both copies may
// write past the line's end, into the spare bytes of the buffer or over bytes
// that the next line writes again.
inline void WriteLine(OutputWriter& w, std::string_view line) {
  if (line.size() + sizeof w.lineEnd > w.capacity - w.used) return WriteLineAcross(w, line);
  char* out = w.buffer.get() + w.used;
  CopyBlocks(out, line.data(), line.size());
  std::memcpy(out + line.size(), w.lineEnd, sizeof w.lineEnd);
  w.used += line.size() + w.lineEndSize;
}

// Hands everything buffered to the system and waits until it is written.
void FlushOutput(OutputWriter& writer);
