/*
 * Implements the fixture shared by the Help session tests. RecordingTerminal snapshots the screen
 * and console at each key read and at each pause before handing on to the headless terminal.
 * SessionTest sets the colours, starts the toolkit on its terminal and queues timed keys. Picture
 * and Printed turn a frame or the print channel's output into plain text.
 */
#include "session_fixture.h"

#include "console/console_state.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/print/print_channel.h"
#include "help/session/help_main_loop.h"

// The snapshot is taken before the key is handed over, so framesAtKeyReads[k] is the screen that
// was waiting for key k.
KeyCode RecordingTerminal::ReadKey() {
  framesAtKeyReads.push_back(shown);
  consoleAtKeyReads.push_back(consoleLines);
  return HeadlessTerminal::ReadKey();
}

// The frame is kept as shown during the pause, and the clock is read after it, so tests can see
// both what was displayed and when the pause ended.
void RecordingTerminal::Pause(int milliseconds) {
  frameAtLastPause = shown;
  HeadlessTerminal::Pause(milliseconds);
  clockAfterLastPause = clock;
}

// The colour settings must be set before ApplyColourScheme reads them, and the toolkit starts on
// this fixture's terminal.
SessionTest::SessionTest() {
  // A black-and-white session maps the saved colours in place.
  TheSettingsBlock.savedColours = TheSettingsBlock.defaultColours;
  TheConsoleState.ColourDisplay = true;
  ApplyColourScheme();
  ToolkitStartup(terminal);
  OnScreen = true;
  SoundOn = true;
}

SessionTest::~SessionTest() { ToolkitShutdown(); }

// Keys follow any already queued. For example, with the clock at 0, Arrive({a, b}) times them at
// 1000 and 2000, and a later Arrive({c}) times c at 3000.
void SessionTest::Arrive(std::initializer_list<KeyCode> keys) {
  std::int64_t at = terminal.timedKeys.empty() ? terminal.clock : terminal.timedKeys.back().first;
  for (KeyCode key : keys) terminal.timedKeys.emplace_back(at += 1000, key);
}

void SessionTest::TypeAhead() { terminal.keys.push_back(Key::Space); }

void SessionTest::RunLoop(std::initializer_list<KeyCode> keys) {
  TypeAhead();
  Arrive(keys);
  Arrive({Key::Escape});
  HelpMainLoop(session);
}

namespace {

// Maps the listed character codes to + - | and #; every other code is returned unchanged.
char PlainGlyph(std::uint8_t ch) {
  switch (ch) {
    case 218: case 191: case 192: case 217: return '+';
    case 196: return '-';
    case 179: return '|';
    case 219: return '#';
    default: return static_cast<char>(ch);
  }
}

}  // namespace

// Columns x1 to x2 inclusive, 1-based, on row y.
std::string Picture(const Screen& frame, int x1, int x2, int y) {
  std::string row;
  for (int x = x1; x <= x2; ++x) row += PlainGlyph(CellAt(frame, x, y).ch);
  return row;
}

std::string Picture(const Screen& frame, int y) { return Picture(frame, 1, ScreenWidth, y); }

// Lines per page of 0 means continuous paper. The channel is detached before the file is rewound
// and read back, and OnScreen is restored.
std::string Printed(const std::function<void()>& draw) {
  std::FILE* out = std::tmpfile();
  ThePrintChannel.output = out;
  ThePrintChannel.linesPerPage = 0;
  ThePrintChannel.lineCount = 0;
  OnScreen = false;
  draw();
  OnScreen = true;
  ThePrintChannel.output = nullptr;
  std::rewind(out);
  std::string printed;
  for (int c; (c = std::fgetc(out)) != EOF;) printed += static_cast<char>(c);
  std::fclose(out);
  return printed;
}
