#pragma once
// Writes the merged list through one large buffer.

#include <cstddef>
#include <memory>
#include <string_view>

struct OutputWriter {
  int fd = -1;
  std::unique_ptr<char[]> buffer;
  size_t capacity = 0;
  size_t used = 0;
  std::string_view lineEnd = "\r\n";
};

constexpr size_t writeBufferSize = 128 * 1024;

OutputWriter OpenOutputWriter(int fd, size_t bufferSize = writeBufferSize);

// Writes line followed by the writer's line end.
void WriteLine(OutputWriter& writer, std::string_view line);

// Hands everything buffered to the system.
void FlushOutput(OutputWriter& writer);
