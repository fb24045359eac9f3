#include "message_output.h"

#include <cerrno>
#include <unistd.h>

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

void WriteMessage(std::string_view text) { WriteAll(STDOUT_FILENO, text); }
