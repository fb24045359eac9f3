#pragma once
// An upper-cased key, kept across reads. It grows to the longest key and keeps
// copySlack spare bytes for CopyBlocks.

#include <cstddef>
#include <memory>
#include <string_view>

#include "block_copy.h"

struct KeyBuffer {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  size_t capacity = 0;
};

void ReserveKey(KeyBuffer& key, size_t size);

// Grows the buffer only when size bytes do not fit.
inline void MakeRoomForKey(KeyBuffer& key, size_t size) {
  if (!key.bytes || size > key.capacity) ReserveKey(key, size);
}

inline std::string_view KeyText(const KeyBuffer& key) { return {key.bytes.get(), key.size}; }

// Only a-z are folded; every other byte stays as it is.
inline char UpperCaseLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline void UpperCaseKey(KeyBuffer& key, std::string_view text) {
  MakeRoomForKey(key, text.size());
  for (size_t i = 0; i < text.size(); ++i) key.bytes[i] = UpperCaseLetter(text[i]);
  key.size = text.size();
}
