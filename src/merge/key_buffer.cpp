#include "key_buffer.h"

// A quarter more than asked, so that a run of slowly growing keys does not
// reallocate each time, without doubling the memory of one long line.
void ReserveKey(KeyBuffer& key, size_t size) {
  key.capacity = size + size / 4 + copySlack;
  key.bytes.reset();
  key.bytes = std::make_unique_for_overwrite<char[]>(key.capacity + copySlack);
}
