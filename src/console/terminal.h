#pragma once
// The one seam between the program and a terminal. Two implementations:
// the real terminal (real_terminal) and a headless one for tests.
#include <cstdint>
#include <string_view>

#include "console/key_code.h"
#include "console/screen.h"

struct Terminal {
  virtual ~Terminal() = default;

  // Full-screen session on the alternate screen; leaving gives the user's
  // own screen and cursor back exactly.
  virtual void EnterFullScreen() = 0;
  virtual void LeaveFullScreen() = 0;
  // Shows the whole frame at once; only what changed is sent.
  virtual void Present(const Screen& screen) = 0;

  // Blocks until a key arrives. Keys are KeyCodes (code page 437 for text).
  virtual KeyCode ReadKey() = 0;
  // Above 127 a character and an extended key share their KeyCode ('─' and
  // F10 are both 196): true when the key ReadKey gave last was a character,
  // typed or pasted. A back end that cannot tell takes every such code for
  // an extended key.
  virtual bool LastKeyWasCharacter() { return false; }
  // A terminal that sets the eighth bit for Alt sends Alt-x as a character
  // ('x' + 128, ø): for a typed character that may be such a byte, the Alt
  // key it stands for; else Key::None.
  virtual KeyCode LastKeyAsAltKey() { return Key::None; }
  virtual bool KeyWaiting() = 0;
  // Drops type-ahead. Keys that arrived as part of a paste are not
  // type-ahead and stay queued.
  virtual void FlushKeys() = 0;
  // While on, the terminal's bracketed paste is enabled: pasted text arrives
  // as the character keys typing it would give (no cp437 form: key 0), with
  // its line ends left out, and survives FlushKeys.
  virtual void SetPasteMode(bool on) = 0;

  virtual void Bell() = 0;
  virtual void Pause(int milliseconds) = 0;
  virtual std::int64_t NowMilliseconds() = 0;

  // Console text, written outside the full-screen session at the terminal's
  // cursor on the user's own screen. '\n' moves to the start of a new line,
  // '\b' one column back. Bright adds intensity.
  virtual void ConsoleWrite(std::string_view cp437Text, bool bright) = 0;
  // Erases the last `lines` console lines (the current one included) and
  // leaves the cursor in column 1 of the first of them.
  virtual void ConsoleEraseLines(int lines) = 0;
  // Clears the console line from the cursor to its end; the cursor stays.
  virtual void ConsoleClearToLineEnd() = 0;

  // How many colours the terminal can show (0 when it has none).
  virtual int ColourCount() = 0;
};
