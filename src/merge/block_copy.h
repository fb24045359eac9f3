#pragma once
// Lines are short, and a memcpy call of unknown length costs more than moving
// a line in whole 64-byte blocks: a fixed-size memcpy is a few loads and
// stores, and most lines take one block, without a branch that depends on the
// length. Both sides must have copySlack bytes to spare after the n bytes.

#include <cstddef>
#include <cstring>

constexpr size_t copySlack = 64;

inline void CopyBlocks(char* to, const char* from, size_t n) {
  std::memcpy(to, from, copySlack);
  for (size_t i = copySlack; i < n; i += copySlack) std::memcpy(to + i, from + i, copySlack);
}
