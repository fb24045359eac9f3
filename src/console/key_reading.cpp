/*
 * Reads keys against a KeySet. ReadValidKey loops on GetKey, may echo each key in place, folds
 * letters to upper case, and beeps on each refused key until one is accepted. AskYesNo prints its
 * question and reads N or Y through it. WaitForKey pauses in 10-step slices until a key waits.
 */
#include "console/console_services.h"

bool ConsoleTextBright = false;

namespace {
// Only ASCII letters are folded, so KeysOf("NY") also accepts 'n' and 'y'.
KeyCode ToUpper(KeyCode k) { return k >= 'a' && k <= 'z' ? static_cast<KeyCode>(k - 'a' + 'A') : k; }

// Escape passes every set, so any question can be left with it.
bool Accepted(const KeySet& keys, KeyCode k) { return IsAnyKeySet(keys) || k == Key::Escape || keys.test(k); }

// The last key pressed stays visible at the cursor, which does not move.
void EchoKey(KeyCode k) {
  Terminal& t = BoundTerminal();
  if (k >= 32 && k <= 126) {
    // The character and then a backspace leave the cursor where it was.
    t.ConsoleWrite(std::string{static_cast<char>(k), '\b'}, ConsoleTextBright);
  } else if (k == Key::Escape) {
    t.ConsoleWrite(" \b", ConsoleTextBright);
  }
}
}  // namespace

KeyCode ReadValidKey(const KeySet& keys, bool echo, bool beep) {
  if (echo) BoundTerminal().ConsoleClearToLineEnd();
  for (;;) {
    const KeyCode typed = GetKey();
    if (echo) EchoKey(typed);
    const KeyCode key = ToUpper(typed);
    if (Accepted(keys, key)) return key;
    if (beep) Beep();
  }
}

bool AskYesNo(std::string_view question, bool beep) {
  // An empty question prints nothing and turns echo off.
  question = question.substr(0, 80);
  const bool echo = !question.empty();
  if (echo) BoundTerminal().ConsoleWrite(std::string(question) + "? (Y/N) ", ConsoleTextBright);
  const KeyCode key = ReadValidKey(KeysOf("NY"), echo, beep);
  if (echo) BoundTerminal().ConsoleWrite("\n", ConsoleTextBright);
  return key == 'Y';
}

void WaitForKey(std::uint16_t milliseconds) {
  PresentScreen();
  Terminal& t = BoundTerminal();
  // 25 milliseconds gives 2 pauses, and the remainder is dropped.
  for (int pauses = milliseconds / 10; pauses > 0 && !t.KeyWaiting(); --pauses) t.Pause(10 * DelayFactor);
}
