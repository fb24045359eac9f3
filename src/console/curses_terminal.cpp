#define NCURSES_WIDECHAR 1
#include "console/curses_terminal.h"

#include <array>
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
#include "console/cp437_unicode.h"
#include "console/key_decoding.h"
#include "console/terminal_capabilities.h"
#include "console/terminal_guard.h"
#include "console/terminal_style.h"

namespace {
constexpr int EscapeDelayMilliseconds = 25;
// Key codes for the fallback key sequences, above every code curses gives
// to the keys its terminal description names.
constexpr int FirstFallbackKey = 0x4000;
constexpr const char* TooSmallNotice = "Please make this window at least 80 columns wide and 25 rows high.";

struct CursesTerminal : Terminal {
  TerminalCapabilities caps;
  ColourMode colourMode = ColourMode::None;
  bool cursesStarted = false;
  bool fullScreen = false;
  Screen model;  // the last frame presented, redrawn after a resize
  CursorShape styleSent = CursorShape::Default;
  std::deque<KeyCode> keysAhead;  // decoded by KeyWaiting, not yet read
  std::string bytesAhead;         // read raw outside the full screen
  std::array<std::array<short, 8>, 16> pairOf{};  // by ANSI foreground, background
  short nextPair = 1;

  CursesTerminal();
  void EnterFullScreen() override;
  void LeaveFullScreen() override;
  void Present(const Screen& screen) override;
  KeyCode ReadKey() override;
  bool KeyWaiting() override;
  void FlushKeys() override;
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
  void RedrawAfterResize();
  void DrawRow(int y);
  void DrawCell(int x, int y, const CellStyle& style, char32_t glyph);
  short PairFor(int foreground, int background);
  void ShowCursor(CursorShape shape);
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
  if (colourMode != ColourMode::None) {
    start_color();
    // Pair 0 is then the terminal's own colours, which is all curses puts
    // back after a frame; every cell names its colours itself.
    use_default_colors();
  }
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
  if (cursesStarted) {
    clearok(curscr, TRUE);
  } else {
    StartCurses();
  }
  fullScreen = true;
  Draw();
}

void CursesTerminal::LeaveFullScreen() {
  if (!fullScreen) return;
  if (styleSent != CursorShape::Default) WriteToTerminal(CursorStyleSequence(caps, CursorShape::Default));
  styleSent = CursorShape::Default;
  endwin();
  fullScreen = false;
  GuardFullScreen(false);
}

void CursesTerminal::Present(const Screen& screen) {
  model = screen;
  if (fullScreen) Draw();
}

void CursesTerminal::Draw() {
  werase(stdscr);
  if (LINES < ScreenHeight || COLS < ScreenWidth) {
    mvwaddnstr(stdscr, 0, 0, TooSmallNotice, COLS);
    curs_set(0);
    wrefresh(stdscr);
    return;
  }
  for (int y = 1; y <= ScreenHeight; ++y) DrawRow(y);
  // A hidden cursor need not be moved back after the frame.
  leaveok(stdscr, model.cursorShape == CursorShape::Hidden);
  wmove(stdscr, model.cursorY - 1, model.cursorX - 1);
  ShowCursor(model.cursorShape);
  wnoutrefresh(stdscr);
  doupdate();
  if (model.cursorShape != CursorShape::Hidden && model.cursorShape != styleSent) {
    WriteToTerminal(CursorStyleSequence(caps, model.cursorShape));
    styleSent = model.cursorShape;
  }
}

void CursesTerminal::RedrawAfterResize() {
  clearok(curscr, TRUE);
  Draw();
}

void CursesTerminal::DrawRow(int y) {
  CellStyle before;
  for (int x = 1; x <= ScreenWidth; ++x) {
    const Cell cell = CellAt(model, x, y);
    CellStyle style = StyleOf(cell.attr, colourMode);
    const char32_t glyph = style.blank ? U' ' : GlyphOf(cell.ch);
    if (glyph == U' ' && x > 1) style = StyleOfBlankAfter(style, before);
    DrawCell(x, y, style, glyph);
    before = style;
  }
}

void CursesTerminal::DrawCell(int x, int y, const CellStyle& s, char32_t glyph) {
  attr_t attributes = A_NORMAL;
  if (s.bold) attributes |= A_BOLD;
  if (s.dim) attributes |= A_DIM;
  if (s.reverse) attributes |= A_REVERSE;
  if (s.blink) attributes |= A_BLINK;
  const short pair = colourMode == ColourMode::None ? 0 : PairFor(s.foreground, s.background);
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attributes, pair, nullptr);
  mvwadd_wch(stdscr, y - 1, x - 1, &shown);
}

// Pairs are made as colour combinations first appear. A terminal with too
// few pairs for all of them shows the rest in the first pair made.
short CursesTerminal::PairFor(int foreground, int background) {
  short& pair = pairOf[foreground][background];
  if (pair == 0) {
    if (nextPair >= COLOR_PAIRS) return 1;
    init_pair(nextPair, static_cast<short>(foreground), static_cast<short>(background));
    pair = nextPair++;
  }
  return pair;
}

// Without cursor styles the block cursor is curses' very visible cursor.
void CursesTerminal::ShowCursor(CursorShape shape) {
  if (shape == CursorShape::Hidden) {
    curs_set(0);
  } else {
    curs_set(shape == CursorShape::Block && caps.blockCursor.empty() ? 2 : 1);
  }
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
      RedrawAfterResize();
    } else if (const auto key = KeyOfCursesCode(static_cast<int>(c))) {
      keysAhead.push_back(*key);
    }
  } else if (c == Key::Escape) {
    ReadAfterEscape();
  } else {
    keysAhead.push_back(KeyOfCharacter(static_cast<char32_t>(c)));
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
    keysAhead.push_back(Key::Escape);
  } else if (kind == KEY_CODE_YES) {
    if (c != KEY_RESIZE) return;
    keysAhead.push_back(Key::Escape);
    RedrawAfterResize();
  } else if (c == Key::Escape) {
    keysAhead.push_back(Key::Escape);
    unget_wch(c);
  } else if (const auto alt = AltKeyOf(static_cast<char32_t>(c))) {
    keysAhead.push_back(*alt);
  }
}

KeyCode CursesTerminal::ReadKey() {
  if (!fullScreen) return ReadRawKey(bytesAhead);
  while (keysAhead.empty()) ReadInput(-1);
  const KeyCode key = keysAhead.front();
  keysAhead.pop_front();
  return key;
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
