/*
 * Decodes the bytes gathered in KeyInput.pending into the typed and pasted key queues, one key per
 * step, keeping the paste and late-sequence state in the record between calls. DecodeInput repeats
 * DecodeOne until the bytes run out or more are needed. DecodeOne sends the bytes to
 * DecodePastedKey while a paste is open, skips the tail of a cut sequence byte by byte, and
 * otherwise uses DecodeKeyBytes. DropPendingBytes is the flush side, and EscapeDelayFrom reads
 * ESCDELAY.
 */
#include "console/key_input.h"

#include <charconv>
#include <cstring>

namespace {
constexpr int DefaultEscapeDelay = 100;
// Larger ESCDELAY values are capped here, so 50000 gives 10000.
constexpr int LongestEscapeDelay = 10000;

// Only characters get a meta-Alt reading; keys that begin with ESC keep Key::None there.
void Take(KeyInput& in, const DecodedKey& d, bool character) {
  if (in.onlyEscape && d.key != Key::Escape) return;
  const KeyCode metaAlt = character ? AltKeyOfMetaCharacter(d.character).value_or(Key::None) : Key::None;
  in.typed.push_back({d.key, character, metaAlt});
}

// Parameter and intermediate bytes go on, a final byte ends the sequence;
// anything else was never part of it.
void SkipLateSequenceByte(KeyInput& in) {
  const auto b = static_cast<unsigned char>(in.pending[0]);
  // A byte 0x20-0x3F is erased and the flag kept, and a final byte 0x40-0x7E is erased and the
  // flag cleared; any other byte clears the flag but stays pending, to be decoded as a key of its
  // own. For example the late bytes "5~" erase '5', then '~' ends the sequence.
  if (b < 0x20 || b > 0x7E) {
    in.inLateSequence = false;
    return;
  }
  in.inLateSequence = b < 0x40;
  in.pending.erase(0, 1);
}

// False when the bytes need more before they give anything.
bool DecodeOne(KeyInput& in, std::span<const KeySequence> terminalKeys, bool moreMayCome) {
  if (in.inPaste) {
    // Always true: a paste waits for its end whatever the escape delay.
    const DecodedKey d = DecodePastedKey(in.pending, true, in.charset);
    if (d.outcome == DecodedKey::NeedMore) return false;
    // Skipped outcomes such as line ends are only erased, and pasted keys are dropped while
    // onlyEscape holds.
    if (d.outcome == DecodedKey::Complete && !in.onlyEscape) in.pasted.push_back({d.key, true});
    if (d.outcome == DecodedKey::PasteEnds) in.inPaste = false;
    in.pending.erase(0, d.length);
    return true;
  }
  if (in.inLateSequence) {
    SkipLateSequenceByte(in);
    return true;
  }
  const DecodedKey d = DecodeKeyBytes(in.pending, moreMayCome, terminalKeys, in.charset);
  if (d.outcome == DecodedKey::NeedMore) return false;
  // The decoder took every pending byte of a sequence still unfinished, which happens once
  // moreMayCome is false; whatever of it arrives later is skipped.
  if (d.length == in.pending.size() && UnfinishedControlSequence(in.pending)) in.inLateSequence = true;
  // Keys that begin with ESC are sequences and Alt keys; the rest characters.
  if (d.outcome == DecodedKey::Complete) Take(in, d, in.pending[0] != '\x1b');
  if (d.outcome == DecodedKey::PasteStarts) in.inPaste = true;
  in.pending.erase(0, d.length);
  return true;
}
}  // namespace

void DecodeInput(KeyInput& in, std::span<const KeySequence> terminalKeys, bool moreMayCome) {
  // A NeedMore result stops the loop and leaves the bytes pending for the next read.
  while (!in.pending.empty() && DecodeOne(in, terminalKeys, moreMayCome)) {
  }
}

void DropPendingBytes(KeyInput& in) {
  // An open paste keeps its bytes, so a flush does not cut it.
  if (in.inPaste) return;
  if (UnfinishedControlSequence(in.pending)) in.inLateSequence = true;
  in.pending.clear();
}

int EscapeDelayFrom(const char* escdelay) {
  // A null or empty value gives 100.
  if (escdelay == nullptr || *escdelay == '\0') return DefaultEscapeDelay;
  int value = 0;
  const char* end = escdelay + std::strlen(escdelay);
  const auto [at, error] = std::from_chars(escdelay, end, value);
  // from_chars must take the whole string: "250" gives 250, while "12ms", "-5" and "+5" give 100.
  if (error != std::errc() || at != end || value < 0) return DefaultEscapeDelay;
  return std::min(value, LongestEscapeDelay);
}
