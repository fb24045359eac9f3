#include "key_buffer.h"

void ReserveKey(KeyBuffer& key, size_t size) {
  key.capacity = size * 2;
  key.bytes = std::make_unique<char[]>(key.capacity + copySlack);
}
