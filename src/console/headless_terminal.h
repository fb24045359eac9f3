#pragma once
// A terminal for tests: keys queued by the test, the presented screen read
// back as text rows and attributes, a count of bells and a virtual clock, so
// that pauses take no real time. Reading from an empty key queue fails the
// running test at once instead of hanging.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "console/terminal.h"

// A queued key; `character` marks a code above 127 as a typed character
// rather than an extended key.
struct QueuedKey {
  KeyCode code;
  bool character = false;
  KeyCode metaAlt = 0;  // the Alt key a typed character stands for as a meta byte
  QueuedKey(KeyCode k, bool isCharacter = false, KeyCode altKey = 0)
      : code(k), character(isCharacter), metaAlt(altKey) {}
};

struct HeadlessTerminal : Terminal {
  std::deque<QueuedKey> keys;
  std::deque<QueuedKey> pastedKeys;  // read before `keys`; FlushKeys keeps them
  bool pasteMode = false;
  Screen shown;               // the last frame presented
  bool fullScreen = false;
  int bells = 0;
  int presents = 0;
  std::int64_t clock = 0;     // virtual milliseconds
  // Keys that arrive when the virtual clock reaches a time.
  std::vector<std::pair<std::int64_t, QueuedKey>> timedKeys;
  bool lastKeyWasCharacter = false;
  KeyCode lastMetaAlt = 0;
  // Console text as lines; the last one is the line the cursor is on.
  std::vector<std::string> consoleLines{""};
  int consoleColumn = 0;
  int colours = 16;

  void EnterFullScreen() override;
  void LeaveFullScreen() override;
  void Present(const Screen& screen) override;
  KeyCode ReadKey() override;
  bool LastKeyWasCharacter() override;
  KeyCode LastKeyAsAltKey() override { return lastMetaAlt; }
  bool KeyWaiting() override;
  void FlushKeys() override;
  void SetPasteMode(bool on) override;
  void Bell() override;
  void Pause(int milliseconds) override;
  std::int64_t NowMilliseconds() override;
  void ConsoleWrite(std::string_view cp437Text, bool bright) override;
  void ConsoleEraseLines(int lines) override;
  void ConsoleClearToLineEnd() override;
  int ColourCount() override;
};

// A headless terminal bound to the toolkit with the console start-up done,
// for the length of a test; the toolkit is unbound at the end of its scope.
struct HeadlessConsole {
  HeadlessTerminal terminal;
  HeadlessConsole();
  ~HeadlessConsole();
  HeadlessConsole(const HeadlessConsole&) = delete;
  HeadlessConsole& operator=(const HeadlessConsole&) = delete;
};

// Queues keys: text characters (code page 437), or KeyCodes.
void Type(HeadlessTerminal& t, std::string_view text);
void Press(HeadlessTerminal& t, std::initializer_list<KeyCode> keys);
// Queues code page 437 text as the real terminal delivers a bracketed paste:
// line ends (CR, LF) left out, immune to FlushKeys.
void Paste(HeadlessTerminal& t, std::string_view text);
// Row y (1-25) of the last presented frame as 80 characters of code page 437.
std::string Row(const HeadlessTerminal& t, int y);
// The 25 rows joined by newlines, for whole-screen comparisons.
std::string ScreenDump(const HeadlessTerminal& t);
std::uint8_t AttrAt(const HeadlessTerminal& t, int x, int y);
