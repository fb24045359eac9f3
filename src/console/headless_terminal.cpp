/*
 * Keys come from queues the test fills, and timed keys join the ordinary queue once the virtual
 * clock reaches their time. ReadKey takes pasted keys first, then ordinary ones, and when both are
 * empty it moves the clock to the earliest timed key. Presented screens are kept for reading back,
 * and console text is kept as lines of at most 80 columns.
 */
#include "console/headless_terminal.h"

#include <algorithm>
#include <stdexcept>

#include "console/console_services.h"

namespace {
constexpr int ConsoleWidth = 80;

// Moves the timed keys whose time has come into the queue, in time order.
void DeliverDueKeys(HeadlessTerminal& t) {
  // The stable sort keeps keys timed alike in the order they were queued, and makes the due keys a
  // prefix; e.g. times {30, 10, 10} at clock 10 deliver both 10s in order and keep 30.
  std::stable_sort(t.timedKeys.begin(), t.timedKeys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  auto due = t.timedKeys.begin();
  while (due != t.timedKeys.end() && due->first <= t.clock) t.keys.push_back((due++)->second);
  t.timedKeys.erase(t.timedKeys.begin(), due);
}

// Records the key's kind and Alt meaning for LastKeyWasCharacter and LastKeyAsAltKey; the queue
// must not be empty.
KeyCode TakeFirst(HeadlessTerminal& t, std::deque<QueuedKey>& queue) {
  const QueuedKey k = queue.front();
  queue.pop_front();
  t.lastKeyWasCharacter = k.character;
  t.lastMetaAlt = k.metaAlt;
  return k.code;
}

void StartConsoleLine(HeadlessTerminal& t) {
  t.consoleLines.emplace_back();
  t.consoleColumn = 0;
}

void PutConsoleCharacter(HeadlessTerminal& t, char c) {
  // The 81st character on a line starts a new line instead.
  if (t.consoleColumn >= ConsoleWidth) StartConsoleLine(t);
  std::string& line = t.consoleLines.back();
  if (static_cast<int>(line.size()) <= t.consoleColumn) line.resize(t.consoleColumn + 1, ' ');
  line[t.consoleColumn++] = c;
}
}  // namespace

void HeadlessTerminal::EnterFullScreen() { fullScreen = true; }
void HeadlessTerminal::LeaveFullScreen() { fullScreen = false; }

void HeadlessTerminal::Present(const Screen& screen) {
  shown = screen;
  ++presents;
}

// A blocking read waits, in virtual time, for the next timed key. With none
// queued at all a real terminal would wait for ever, so the test fails here.
KeyCode HeadlessTerminal::ReadKey() {
  DeliverDueKeys(*this);
  if (!pastedKeys.empty()) return TakeFirst(*this, pastedKeys);
  // Only when nothing is queued: the clock moves forward, never back, to the earliest timed key,
  // and every key due by then is delivered.
  if (keys.empty() && !timedKeys.empty()) {
    const auto earliest = std::min_element(timedKeys.begin(), timedKeys.end(),
                                           [](const auto& a, const auto& b) { return a.first < b.first; });
    clock = std::max(clock, earliest->first);
    DeliverDueKeys(*this);
  }
  if (keys.empty())
    throw std::runtime_error(
        "HeadlessTerminal: the program read a key but the test queued none (use Type or Press before it)");
  return TakeFirst(*this, keys);
}

bool HeadlessTerminal::LastKeyWasCharacter() { return lastKeyWasCharacter; }

bool HeadlessTerminal::KeyWaiting() {
  DeliverDueKeys(*this);
  return !pastedKeys.empty() || !keys.empty();
}

// Drops only ordinary keys already due; pasted keys and keys timed for later stay.
void HeadlessTerminal::FlushKeys() {
  DeliverDueKeys(*this);
  keys.clear();
}

void HeadlessTerminal::SetPasteMode(bool on) { pasteMode = on; }

void HeadlessTerminal::Bell() { ++bells; }

// A negative pause counts as zero.
void HeadlessTerminal::Pause(int milliseconds) {
  clock += std::max(milliseconds, 0);
  DeliverDueKeys(*this);
}

std::int64_t HeadlessTerminal::NowMilliseconds() { return clock; }

void HeadlessTerminal::ConsoleWrite(std::string_view cp437Text, bool) {
  for (char c : cp437Text) {
    if (c == '\n') {
      StartConsoleLine(*this);
    } else if (c == '\b') {
      consoleColumn = std::max(consoleColumn - 1, 0);
    } else {
      PutConsoleCharacter(*this, c);
    }
  }
}

void HeadlessTerminal::ConsoleEraseLines(int lines) {
  // Removes at least one line and no more than there are, then opens an empty line; e.g. 5 lines
  // erased by 2 leave 3 and a new empty one.
  const int kept = std::max(static_cast<int>(consoleLines.size()) - std::max(lines, 1), 0);
  consoleLines.resize(kept);
  StartConsoleLine(*this);
}

void HeadlessTerminal::ConsoleClearToLineEnd() {
  std::string& line = consoleLines.back();
  if (static_cast<int>(line.size()) > consoleColumn) line.resize(consoleColumn);
}

int HeadlessTerminal::ColourCount() { return colours; }

HeadlessConsole::HeadlessConsole() {
  ToolkitStartup(terminal);
  ConsoleStartup();
}

HeadlessConsole::~HeadlessConsole() { ToolkitShutdown(); }

void Type(HeadlessTerminal& t, std::string_view text) {
  for (char c : text) t.keys.emplace_back(static_cast<KeyCode>(c), true);
}

void Press(HeadlessTerminal& t, std::initializer_list<KeyCode> keys) {
  t.keys.insert(t.keys.end(), keys.begin(), keys.end());
}

void Paste(HeadlessTerminal& t, std::string_view text) {
  for (char c : text)
    if (c != '\r' && c != '\n') t.pastedKeys.emplace_back(static_cast<KeyCode>(c), true);
}

std::string Row(const HeadlessTerminal& t, int y) {
  std::string row;
  for (int x = 1; x <= ScreenWidth; ++x) row += static_cast<char>(CellAt(t.shown, x, y).ch);
  return row;
}

std::string ScreenDump(const HeadlessTerminal& t) {
  std::string dump;
  for (int y = 1; y <= ScreenHeight; ++y) dump += Row(t, y) + (y < ScreenHeight ? "\n" : "");
  return dump;
}

std::uint8_t AttrAt(const HeadlessTerminal& t, int x, int y) { return CellAt(t.shown, x, y).attr; }
