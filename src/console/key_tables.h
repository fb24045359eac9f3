#pragma once
// The key tables: data only, read by key_decoding.cpp.
#include <array>
#include <span>
#include <string_view>

#include "console/key_decoding.h"

// Terminal descriptions number their function keys kf1, kf2, ...; a run of
// them maps to a run of PC scan codes (plain, Shift, Ctrl and Alt function
// keys).
struct FunctionKeyRun {
  int firstNumber;
  int firstScan;
  int count;
};

struct AltKey {
  char character;
  int scan;
};

extern const std::span<const KeySequence> KeySequenceTable;
extern const std::span<const KeyCapability> KeyCapabilityTable;
extern const std::span<const FunctionKeyRun> FunctionKeyRuns;
extern const std::span<const AltKey> AltKeys;
