#pragma once
// The lowest layer of output: every byte of a block to a file descriptor.
// It depends on nothing else of the program, so that the message output and
// the merged list's writers can both stand on it.

#include <cstddef>

// Writes all of data; -1 when done, else the errno, or 0 for a write cut short.
int WriteAllBytes(int fd, const char* data, size_t size);
