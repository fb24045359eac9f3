/*
 * One worker thread waits for a handed-over buffer, writes it outside the lock, then records the
 * result and sets size to 0. The caller must call WaitForWriteBehind before it touches or hands
 * over the next buffer. The destructor sets closing and joins the thread.
 */
#include "write_behind.h"

#include <system_error>

#include "interrupts.h"
#include "runtime_error.h"
#include "write_all.h"

namespace {

void WriteHandedBuffers(WriteBehind& behind) {
  std::unique_lock<std::mutex> held(behind.lock);
  for (;;) {
    behind.changed.wait(held, [&] { return behind.size > 0 || behind.closing; });
    // Waking with size 0 can only mean closing, so a buffer still pending is written before the
    // thread ends.
    if (behind.size == 0) return;
    held.unlock();
    const int error = WriteAllBytes(behind.fd, behind.data, behind.size);
    held.lock();
    behind.error = error;
    behind.size = 0;
    behind.changed.notify_all();
  }
}

}  // namespace

bool StartWriteBehind(WriteBehind& behind, int fd) {
  behind.fd = fd;
  // Interrupts stay with the main thread, which knows what to clean up.
  BlockEndingSignals();
  bool started = true;
  try {
    behind.thread = std::thread(WriteHandedBuffers, std::ref(behind));
  } catch (const std::system_error&) {
    started = false;
  }
  UnblockEndingSignals();
  return started;
}

void WriteBehindAsync(WriteBehind& behind, const char* data, size_t size) {
  if (size == 0) return;
  std::lock_guard<std::mutex> held(behind.lock);
  behind.data = data;
  behind.size = size;
  behind.changed.notify_all();
}

void WaitForWriteBehind(WriteBehind& behind) {
  int error;
  {
    std::unique_lock<std::mutex> held(behind.lock);
    behind.changed.wait(held, [&] { return behind.size == 0; });
    error = behind.error;
  }
  // Both 0 and an errno count as failures; only -1 means the write succeeded.
  if (error >= 0) RuntimeError(error, Activity::Writing, "write of output");
}

WriteBehind::~WriteBehind() {
  if (!thread.joinable()) return;
  {
    std::lock_guard<std::mutex> held(lock);
    closing = true;
    changed.notify_all();
  }
  thread.join();
}
