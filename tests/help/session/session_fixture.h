#pragma once
// A Help session on the headless terminal. Keys arrive one second apart, as
// a user types them, so that the loop's flush of type-ahead keeps them; the
// terminal remembers the screen and the console as they were each time a
// key was read.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/headless_terminal.h"
#include "help/session/help_session.h"

struct RecordingTerminal : HeadlessTerminal {
  std::vector<Screen> framesAtKeyReads;
  std::vector<std::vector<std::string>> consoleAtKeyReads;
  Screen frameAtLastPause;
  std::int64_t clockAfterLastPause = 0;

  KeyCode ReadKey() override;
  void Pause(int milliseconds) override;
};

struct SessionTest : testing::Test {
  RecordingTerminal terminal;
  std::string commandLine;
  HelpSession session{.banner = "", .commandLine = commandLine};

  SessionTest();
  ~SessionTest() override;

  // Each key arrives one second after the one before.
  void Arrive(std::initializer_list<KeyCode> keys);
  // A key already waiting as the session starts: it skips the start-up
  // page and is dropped before the first key is read.
  void TypeAhead();
  // Runs the main loop over the keys, the start-up page skipped; ESCAPE is
  // added at the end.
  void RunLoop(std::initializer_list<KeyCode> keys);
};

// A row with the box and block characters drawn as + - | and #, so that
// expected screens read as plain text.
std::string Picture(const Screen& frame, int y);
std::string Picture(const Screen& frame, int x1, int x2, int y);

// What the drawing calls print, with OnScreen false, on continuous paper.
std::string Printed(const std::function<void()>& draw);
