/*
 * Builds KeySets; the "any key" set is the one holding only Key::None.
 */
#include "console/key_code.h"

KeySet AnyKeySet() { return KeysOf({Key::None}); }

KeySet KeysOf(std::initializer_list<KeyCode> keys) {
  KeySet set;
  for (KeyCode k : keys) set.set(k);
  return set;
}

KeySet KeysOf(std::string_view characters) {
  KeySet set;
  // The cast through uint8_t keeps bytes above 127 at 128-255.
  for (char c : characters) set.set(static_cast<std::uint8_t>(c));
  return set;
}

bool IsAnyKeySet(const KeySet& keys) { return keys.count() == 1 && keys.test(Key::None); }
