#define NCURSES_WIDECHAR 1
#include "console/curses_terminal.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <optional>
#include <thread>

#include <curses.h>
#include <unistd.h>

#include "console/colour_display.h"
#include "console/console_text.h"
#include "console/frame_encoder.h"
#include "console/key_decoding.h"
#include "console/terminal_capabilities.h"
#include "console/terminal_guard.h"
#include "console/terminal_style.h"

namespace {
// Key codes for the fallback key sequences, above every code curses gives
// to the keys its terminal description names.
constexpr int FirstFallbackKey = 0x4000;
constexpr const char* TooSmallNotice = "Please make this window at least 80 columns wide and 25 rows high.";

struct CursesTerminal : Terminal {
  TerminalCapabilities caps;
  ColourMode colourMode = ColourMode::None;
  bool cursesStarted = false;
  bool fullScreen = false;
  bool tooSmall = false;  // the window cannot hold the screen: a notice shows instead
  // The last frame presented, redrawn after a resize; none at first, when
  // the cleared screen waits for the program's first frame.
  std::optional<Screen> model;
  TerminalPicture shown;  // the terminal as the frames sent so far left it
  struct KeyAhead {
    KeyCode key;
    bool character;  // a typed character, not an extended key
  };
  std::deque<KeyAhead> keysAhead;  // decoded by KeyWaiting, not yet read
  bool lastKeyWasCharacter = false;
  std::string bytesAhead;         // read raw outside the full screen

  CursesTerminal();
  void EnterFullScreen() override;
  void LeaveFullScreen() override;
  void Present(const Screen& screen) override;
  KeyCode ReadKey() override;
  bool LastKeyWasCharacter() override { return lastKeyWasCharacter; }
  bool KeyWaiting() override;
  void FlushKeys() override;
  void SetPasteMode(bool on) override;
  void Bell() override;
  void Pause(int milliseconds) override;
  std::int64_t NowMilliseconds() override;
  void ConsoleWrite(std::string_view cp437Text, bool bright) override;
  void ConsoleEraseLines(int lines) override;
  void ConsoleClearToLineEnd() override;
  int ColourCount() override { return caps.colours; }

  void StartCurses();
  void DefineFallbackKeys();
  void Draw();
  void RedrawWhole();
  bool ReadInput(int timeoutMilliseconds);
  void ReadAfterEscape();
  std::optional<KeyCode> KeyOfCursesCode(int code) const;
};

CursesTerminal::CursesTerminal() : caps(ReadTerminalCapabilities(STDOUT_FILENO)) {
  colourMode = ColourModeFor(caps.colours, ColourDisplayWanted(caps.colours, std::getenv("NO_COLOR")));
  InstallTerminalGuard(caps.restore);
}

void CursesTerminal::StartCurses() {
  std::setlocale(LC_CTYPE, "");
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    std::fprintf(stderr, "Cannot start the full screen: the terminal type \"%s\" is unknown.\n",
                 std::getenv("TERM") ? std::getenv("TERM") : "");
    std::exit(EXIT_FAILURE);
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(EscapeDelayMilliseconds);
  mousemask(0, nullptr);
  DefineFallbackKeys();
  cursesStarted = true;
}

// Some terminal descriptions lack sequences that terminals really send;
// define those that nothing else claims.
void CursesTerminal::DefineFallbackKeys() {
  const auto sequences = KnownKeySequences();
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    const std::string bytes(sequences[i].bytes);
    if (key_defined(bytes.c_str()) == 0) define_key(bytes.c_str(), FirstFallbackKey + static_cast<int>(i));
  }
}

void CursesTerminal::EnterFullScreen() {
  if (fullScreen) return;
  std::fflush(stdout);
  GuardFullScreen(true);
  if (!cursesStarted) StartCurses();
  fullScreen = true;
  RedrawWhole();
}

// Curses never changed the cursor, so it does not show it again itself.
void CursesTerminal::LeaveFullScreen() {
  if (!fullScreen) return;
  std::string handBack = "\x1b[m" + caps.showCursor;
  if (shown.style != CursorShape::Default) handBack += CursorStyleSequence(caps, CursorShape::Default);
  WriteToTerminal(handBack);
  shown = {};
  endwin();
  fullScreen = false;
  GuardFullScreen(false);
}

void CursesTerminal::Present(const Screen& screen) {
  model = screen;
  if (fullScreen) Draw();
}

// Curses only clears the screen; every frame is written past it, in one
// write. Curses' own screen stays blank and untouched, so reading a key never
// makes it paint over the frame.
void CursesTerminal::Draw() {
  if (tooSmall || !model) return;
  const std::string frame = EncodeFrame(shown, *model, colourMode, caps);
  if (!frame.empty()) WriteToTerminal(frame);
}

// On entering the full screen and after a resize. The terminal is given the
// plain rendition curses believes in before curses clears it, so that the
// clear is not in the frame's last colour.
void CursesTerminal::RedrawWhole() {
  if (shown.pen && *shown.pen != CellStyle{}) WriteToTerminal("\x1b[m");
  clearok(curscr, TRUE);
  refresh();
  const CursorShape style = shown.style;
  shown = {};
  shown.style = style;
  tooSmall = LINES < ScreenHeight || COLS < ScreenWidth;
  if (!tooSmall) return Draw();
  std::string notice = "\x1b[H" + std::string(TooSmallNotice).substr(0, static_cast<std::size_t>(COLS));
  WriteToTerminal(notice + caps.hideCursor);
  shown.visibility = CursorVisibility::Hidden;
}

std::optional<KeyCode> CursesTerminal::KeyOfCursesCode(int code) const {
  const auto sequences = KnownKeySequences();
  const int fallback = code - FirstFallbackKey;
  if (fallback >= 0 && fallback < static_cast<int>(sequences.size())) return sequences[fallback].key;
  const char* name = keyname(code);
  return name ? KeyOfCursesName(name) : std::nullopt;
}

// Reads one input and queues the key it gives, if any; false when nothing
// came within the time (-1 waits for ever).
bool CursesTerminal::ReadInput(int timeoutMilliseconds) {
  wtimeout(stdscr, timeoutMilliseconds);
  wint_t c = 0;
  const int kind = wget_wch(stdscr, &c);
  if (kind == ERR) return false;
  if (kind == KEY_CODE_YES) {
    if (c == KEY_RESIZE) {
      RedrawWhole();
    } else if (const auto key = KeyOfCursesCode(static_cast<int>(c))) {
      keysAhead.push_back({*key, false});
    }
  } else if (c == Key::Escape) {
    ReadAfterEscape();
  } else {
    keysAhead.push_back({KeyOfCharacter(static_cast<char32_t>(c)), true});
  }
  return true;
}

// Curses has already waited the escape delay for a sequence; a character
// that is there at once was typed with Alt. Alt keys the PC keyboard has no
// code for are skipped.
void CursesTerminal::ReadAfterEscape() {
  wtimeout(stdscr, 0);
  wint_t c = 0;
  const int kind = wget_wch(stdscr, &c);
  if (kind == ERR) {
    keysAhead.push_back({Key::Escape, false});
  } else if (kind == KEY_CODE_YES) {
    if (c != KEY_RESIZE) return;
    keysAhead.push_back({Key::Escape, false});
    RedrawWhole();
  } else if (c == Key::Escape) {
    keysAhead.push_back({Key::Escape, false});
    unget_wch(c);
  } else if (const auto alt = AltKeyOf(static_cast<char32_t>(c))) {
    keysAhead.push_back({*alt, false});
  }
}

KeyCode CursesTerminal::ReadKey() {
  lastKeyWasCharacter = false;
  if (!fullScreen) return ReadRawKey(bytesAhead);
  while (keysAhead.empty()) ReadInput(-1);
  const KeyAhead ahead = keysAhead.front();
  keysAhead.pop_front();
  lastKeyWasCharacter = ahead.character;
  return ahead.key;
}

bool CursesTerminal::KeyWaiting() {
  if (!fullScreen) return RawKeyWaiting(bytesAhead);
  while (keysAhead.empty() && ReadInput(0)) {
  }
  return !keysAhead.empty();
}

void CursesTerminal::FlushKeys() {
  keysAhead.clear();
  if (fullScreen) {
    flushinp();
  } else {
    FlushRawKeys(bytesAhead);
  }
}

// Bracketed paste is switched on the terminal here; recognising the pasted
// text in the input is the key decoder's job.
void CursesTerminal::SetPasteMode(bool on) { WriteToTerminal(on ? "\x1b[?2004h" : "\x1b[?2004l"); }

void CursesTerminal::Bell() {
  if (fullScreen) {
    beep();
  } else {
    WriteToTerminal("\a");
  }
}

void CursesTerminal::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int64_t CursesTerminal::NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Console text belongs to the user's own screen; while the full screen is on
// there is nowhere to show it.
void CursesTerminal::ConsoleWrite(std::string_view cp437Text, bool bright) {
  if (!fullScreen) WriteConsoleText(cp437Text, bright);
}

void CursesTerminal::ConsoleEraseLines(int lines) {
  if (!fullScreen) EraseConsoleLines(lines);
}

void CursesTerminal::ConsoleClearToLineEnd() {
  if (!fullScreen) ClearConsoleLineEnd();
}

CursesTerminal* TheRealTerminal = nullptr;
}  // namespace

Terminal& RealTerminal() {
  if (TheRealTerminal == nullptr) {
    TheRealTerminal = new CursesTerminal;
    std::atexit(RestoreTerminal);
    std::set_terminate([] {
      RestoreTerminal();
      std::abort();
    });
  }
  return *TheRealTerminal;
}

void RestoreTerminal() {
  if (TheRealTerminal != nullptr) TheRealTerminal->LeaveFullScreen();
}
