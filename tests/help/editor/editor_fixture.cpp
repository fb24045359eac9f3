/*
 * Shared scaffolding for the editor tests. EditorTerminal snapshots the shown screen and the paste
 * mode each time a key is read, and then hands the read to HeadlessTerminal. Chars, Keys and
 * operator+ build the key lists that Arrive schedules on the terminal's clock. EditorTest starts
 * the toolkit on its terminal before the console and shuts the toolkit down when the test ends.
 */
#include "editor_fixture.h"

#include "console/console_services.h"
#include "console/toolkit.h"

KeyCode EditorTerminal::ReadKey() {
  // Both snapshots are taken before the key is delivered, so each frame shows what was on screen
  // when the key was asked for, and the two vectors stay the same length.
  framesAtKeyReads.push_back(shown);
  pasteModeAtKeyReads.push_back(pasteMode);
  return HeadlessTerminal::ReadKey();
}

KeyList Chars(std::string_view text) {
  KeyList keys;
  // Each character is queued with the flag set to true, unlike the entries Keys builds, so a byte
  // such as '\xc4' reaches the editor as a typed character.
  for (char c : text) keys.emplace_back(static_cast<KeyCode>(c), true);
  return keys;
}

KeyList Keys(std::initializer_list<KeyCode> keys) { return KeyList(keys.begin(), keys.end()); }

KeyList operator+(KeyList a, const KeyList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Sample(int n) {
  constexpr std::string_view cycle = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  // Repeats the 36-character cycle; for example, Sample(38) ends in "9ab".
  for (int i = 0; i < n; ++i) text += cycle[static_cast<std::size_t>(i) % cycle.size()];
  return text;
}

EditorTest::EditorTest() {
  ToolkitStartup(terminal);
  ConsoleStartup();
}

EditorTest::~EditorTest() { ToolkitShutdown(); }

// Each key is due 1000 clock units after the previous one. The count starts from the last queued
// key, or from the current clock when none is queued, so repeated calls append in order. With the
// clock at 0, two keys fall at 1000 and 2000, and a later call starts at 3000.
void EditorTest::Arrive(const KeyList& keys) {
  std::int64_t at = terminal.timedKeys.empty() ? terminal.clock : terminal.timedKeys.back().first;
  for (const QueuedKey& key : keys) terminal.timedKeys.emplace_back(at += 1000, key);
}

const Screen& EditorTest::LastFrame() const { return terminal.framesAtKeyReads.back(); }

std::string FieldText(const Screen& frame, int x1, int x2, int y) {
  std::string text;
  for (int x = x1; x <= x2; ++x) {
    const std::uint8_t ch = CellAt(frame, x, y).ch;
    // Cell code 250 is the empty-field filler; it comes back as '.' so expected text can be
    // written in dots.
    text += ch == 250 ? '.' : static_cast<char>(ch);
  }
  return text;
}

EditField PageLengthField() {
  // Three cells, 62 to 64, on row 13, accepting digits only, at most three characters, and with no
  // hint row. Members left out keep their defaults, so f10Saves is unset.
  return {.x1 = 62, .x2 = 64, .y = 13, .textFg = 15, .textBg = 1, .maxLength = 3,
          .allowed = KeysOf("0123456789"), .sound = true, .hint = NoHintRow};
}
