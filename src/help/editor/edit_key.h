#pragma once
// One key as the field editor reads it: a character, or an extended key.
// Above 127 the two share their codes ('─' and F10 are both 196), so the
// terminal is asked which it was.
#include "console/key_code.h"

struct EditKey {
  KeyCode code;
  bool extended;  // an extended key (128 + scan); else a character code
};

// Drops type-ahead (pasted text stays), then waits for a key.
EditKey ReadEditKey();
