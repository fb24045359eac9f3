#pragma once
// A thread that writes one full buffer of the merged list while the merge
// fills the next, so that the system's copying of the output overlaps the
// merging instead of following it.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

struct WriteBehind {
  int fd = -1;
  std::thread thread;
  std::mutex lock;
  std::condition_variable changed;
  const char* data = nullptr;
  size_t size = 0;  // bytes handed over and not yet written
  bool closing = false;
  int error = -1;   // -1 none; else as for WriteAllBytes

  ~WriteBehind();
};

// Starts the thread; false when the system will not start one (no process
// slot left for the user, no room for its stack), and the caller writes for
// itself.
bool StartWriteBehind(WriteBehind& behind, int fd);

// Hands over a buffer that stays untouched until WaitForWriteBehind returns.
void WriteBehindAsync(WriteBehind& behind, const char* data, size_t size);

// Waits for the buffer handed over; a failed write ends the program.
void WaitForWriteBehind(WriteBehind& behind);
