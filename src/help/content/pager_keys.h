#pragma once
#include "console/key_code.h"

// The function keys both pagers answer without ending: F1 to F6 and F10.
inline bool IsPagerFunctionKey(KeyCode key) { return (key >= Key::F1 && key <= Key::F6) || key == Key::F10; }
