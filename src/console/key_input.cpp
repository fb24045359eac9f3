#include "console/key_input.h"

#include <charconv>
#include <cstring>

namespace {
constexpr int DefaultEscapeDelay = 100;
constexpr int LongestEscapeDelay = 10000;

void Take(KeyInput& in, KeyCode key, bool character) {
  if (!in.onlyEscape || key == Key::Escape) in.typed.push_back({key, character});
}

// False when the bytes need more before they give anything.
bool DecodeOne(KeyInput& in, std::span<const KeySequence> terminalKeys, bool moreMayCome) {
  if (in.inPaste) {
    const DecodedKey d = DecodePastedKey(in.pending, true);
    if (d.outcome == DecodedKey::NeedMore) return false;
    if (d.outcome == DecodedKey::Complete && !in.onlyEscape) in.pasted.push_back({d.key, true});
    if (d.outcome == DecodedKey::PasteEnds) in.inPaste = false;
    in.pending.erase(0, d.length);
    return true;
  }
  const DecodedKey d = DecodeKeyBytes(in.pending, moreMayCome, terminalKeys);
  if (d.outcome == DecodedKey::NeedMore) return false;
  // Keys that begin with ESC are sequences and Alt keys; the rest characters.
  if (d.outcome == DecodedKey::Complete) Take(in, d.key, in.pending[0] != '\x1b');
  if (d.outcome == DecodedKey::PasteStarts) in.inPaste = true;
  in.pending.erase(0, d.length);
  return true;
}
}  // namespace

void DecodeInput(KeyInput& in, std::span<const KeySequence> terminalKeys, bool moreMayCome) {
  while (!in.pending.empty() && DecodeOne(in, terminalKeys, moreMayCome)) {
  }
}

int EscapeDelayFrom(const char* escdelay) {
  if (escdelay == nullptr || *escdelay == '\0') return DefaultEscapeDelay;
  int value = 0;
  const char* end = escdelay + std::strlen(escdelay);
  const auto [at, error] = std::from_chars(escdelay, end, value);
  if (error != std::errc() || at != end || value < 0) return DefaultEscapeDelay;
  return std::min(value, LongestEscapeDelay);
}
