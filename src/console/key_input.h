#pragma once
// The keys of the bytes a terminal sends, as a pure record and function:
// typed keys, which a flush drops, and pasted ones, which it keeps.
#include <deque>
#include <span>
#include <string>

#include "console/key_decoding.h"

// A key as it came. Above 127 a character and an extended key share their
// code; `character` says which this is.
struct InputKey {
  KeyCode key;
  bool character;
  KeyCode metaAlt = 0;  // a typed character that may be a meta byte: the Alt key it stands for
  operator KeyCode() const { return key; }
};

struct KeyInput {
  std::string pending;          // bytes read but not yet decoded
  bool inPaste = false;         // between the start and the end of a bracketed paste
  std::deque<InputKey> typed;   // type-ahead
  std::deque<InputKey> pasted;  // kept by FlushKeys; every one a character
  bool onlyEscape = false;      // every key but Escape is dropped as it comes
  // The rest of a control sequence whose first bytes were taken as they
  // stood: dropped up to and including its final byte, however late it comes.
  bool inLateSequence = false;
  const ByteCharacters* charset = nullptr;  // a single-byte locale's; else UTF-8
};

// Decodes as much of the pending bytes as can be. Once the escape delay has
// passed (moreMayCome false) an unfinished sequence is taken as it stands: a
// lone ESC is Escape. A paste waits for its end however long it takes.
void DecodeInput(KeyInput& in, std::span<const KeySequence> terminalKeys, bool moreMayCome);
// Drops the bytes not yet decoded (not those of a paste that has begun); the
// rest of a control sequence among them is dropped when it comes.
void DropPendingBytes(KeyInput& in);

// How long the rest of a key sequence may take after its ESC: ESCDELAY's
// milliseconds when it holds a number, else 100, long enough for a slow
// link and short enough for a bare Escape to feel immediate.
int EscapeDelayFrom(const char* escdelay);
