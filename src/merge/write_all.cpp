/*
 * Loops write until the whole block is out, retrying calls broken by a signal and resuming after
 * partial writes.
 */
#include "write_all.h"

#include <cerrno>
#include <unistd.h>

int WriteAllBytes(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t written = write(fd, data + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return 0;
    done += static_cast<size_t>(written);
  }
  return -1;
}
