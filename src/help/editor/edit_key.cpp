/*
 * Reads one key, marking a code above 127 as extended unless the terminal saw a character.
 */
#include "help/editor/edit_key.h"

#include "console/toolkit.h"

// Flushing type-ahead first means only the key pressed after this call is read.
EditKey ReadEditKey() {
  FlushKeyboard();
  const KeyCode code = GetKeyOrCharacter();
  return {code, code >= 128 && !BoundTerminal().LastKeyWasCharacter()};
}
