#pragma once
// The key tables: data only, read by key_decoding.cpp.
#include <array>
#include <span>
#include <string_view>

#include "console/key_decoding.h"

struct CursesKeyName {
  std::string_view name;
  KeyCode key;
};

// Curses numbers its function keys KEY_F(n); a run of them maps to a run of
// PC scan codes (plain, Shift, Ctrl and Alt function keys).
struct FunctionKeyRun {
  int firstCursesNumber;
  int firstScan;
  int count;
};

struct AltKey {
  char character;
  int scan;
};

extern const std::span<const KeySequence> KeySequenceTable;
extern const std::span<const CursesKeyName> CursesKeyNames;
extern const std::span<const FunctionKeyRun> FunctionKeyRuns;
extern const std::span<const AltKey> AltKeys;
