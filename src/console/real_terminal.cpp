#include "console/real_terminal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "console/colour_display.h"
#include "console/console_output.h"
#include "console/frame_encoder.h"
#include "console/key_input.h"
#include "console/locale_characters.h"
#include "console/terminal_capabilities.h"
#include "console/terminal_device.h"
#include "console/terminal_guard.h"
#include "console/terminal_strings.h"
#include "console/terminal_style.h"
#include "console/too_small_notice.h"
#include "console/window_surround.h"

namespace {
[[noreturn]] void Refuse(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::exit(EXIT_FAILURE);
}

// The terminal opened as /dev/tty is no help here: its device number is
// /dev/tty's own. A terminal whose session is the program's is the
// controlling one.
bool IsControllingTerminal(int fd) { return isatty(fd) == 1 && tcgetsid(fd) == getsid(0); }

struct RealTerminalBackEnd : Terminal {
  TerminalCapabilities caps;
  ColourMode colourMode = ColourMode::None;
  int screenFd = -1;              // the controlling terminal: the screen
  int keysFd = STDIN_FILENO;      // the keys
  int escapeDelay = 0;
  std::vector<KeySequence> terminalKeys;
  bool fullScreen = false;
  bool questionModes = false;     // raw modes for a console question
  bool pasteMode = false;
  bool tooSmall = false;          // the window cannot hold the screen: a notice shows instead
  bool inputEnded = false;        // every key read from now on is Escape
  bool screenGone = false;
  // The last frame presented, redrawn after a resize; none at first, when
  // the cleared screen waits for the program's first frame.
  std::optional<Screen> model;
  TerminalPicture shown;  // the terminal as the frames sent so far left it
  KeyInput input;
  ConsoleOutput console;
  bool lastKeyWasCharacter = false;
  KeyCode lastMetaAlt = Key::None;

  RealTerminalBackEnd();
  void EnterFullScreen() override;
  void LeaveFullScreen() override;
  void Present(const Screen& screen) override;
  KeyCode ReadKey() override;
  bool LastKeyWasCharacter() override { return lastKeyWasCharacter; }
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
  int ColourCount() override { return caps.colours; }

  void Write(std::string_view bytes);
  void TakeTerminal();
  void RawForQuestion(bool on);
  bool Gone() const { return screenGone || console.terminalGone; }
  void Draw();
  void RedrawWhole();
  void ShowTooSmallNotice(WindowSize size);
  void ActOnSignals();
  void Fill(int timeoutMilliseconds);
  void ReadMore();
  void ReadAndDecode();
  KeyCode NextKey();
  KeyCode TakeKey(std::deque<InputKey>& queue);
};

RealTerminalBackEnd::RealTerminalBackEnd() {
  screenFd = OpenControllingTerminal();
  if (screenFd < 0) Refuse("Cannot start the full screen: there is no terminal to show it on.");
  caps = ReadTerminalCapabilities();
  const std::string type = std::getenv("TERM") ? std::getenv("TERM") : "";
  if (type.empty()) Refuse("Cannot start the full screen: TERM is not set, so the terminal type is unknown.");
  if (!caps.known) Refuse("Cannot start the full screen: the terminal type \"" + type + "\" is unknown.");
  if (caps.moves.address.empty())
    Refuse("Cannot start the full screen: the terminal type \"" + type + "\" cannot place the cursor.");
  colourMode = ColourModeFor(caps.colours, ColourDisplayWanted(caps.colours, std::getenv("NO_COLOR")),
                             DirectColourWanted(std::getenv("COLORTERM"), caps.directColour), caps.renditions.numbered);
  console.terminalFd = screenFd;
  console.outputIsTerminal = IsControllingTerminal(STDOUT_FILENO);
  console.glyphs = caps.glyphs;
  console.bright = caps.boldOn;
  console.plain = caps.renditions.reset;
  console.clearToLineEnd = caps.clearToLineEnd;
  console.lineStart = caps.moves.carriageReturn;
  console.up = caps.moves.up;
  escapeDelay = EscapeDelayFrom(std::getenv("ESCDELAY"));
  input.charset = LocaleByteCharacters();
  for (const KeyString& k : caps.keys)
    if (k.bytes.size() >= 2 && k.bytes[0] == '\x1b') terminalKeys.push_back({k.bytes, k.key});
  InstallTerminalGuard(screenFd, caps.restore);
}

// A terminal that has gone takes nothing more; its keys read as Escape.
void RealTerminalBackEnd::Write(std::string_view bytes) {
  if (screenGone || bytes.empty()) return;
  if (!WriteWhole(screenFd, bytes)) screenGone = true;
}

void RealTerminalBackEnd::TakeTerminal() {
  SetRawModes(screenFd, InputModes::FullScreen);
  Write(caps.take + (pasteMode ? caps.pasteOn : ""));
}

void RealTerminalBackEnd::EnterFullScreen() {
  if (fullScreen) return;
  WriteHeldText(console);
  console.shownSinceErase.clear();
  GuardFullScreen(true);
  fullScreen = true;
  TakeTerminal();
  RedrawWhole();
}

void RealTerminalBackEnd::LeaveFullScreen() {
  if (!fullScreen) return;
  std::string handBack = caps.renditions.reset + caps.showCursor;
  if (shown.style != CursorShape::Default) handBack += CursorStyleSequence(caps, CursorShape::Default);
  handBack += caps.modesBack + (pasteMode ? caps.pasteOff : "");
  // Without an alternate screen only what follows is left to read.
  handBack += caps.leaveScreen.empty() ? caps.clearScreen : caps.leaveScreen;
  Write(handBack);
  shown = {};
  SetUsersModes(screenFd);
  GuardFullScreen(false);
  fullScreen = false;
}

void RealTerminalBackEnd::Present(const Screen& screen) {
  ActOnSignals();
  model = screen;
  if (fullScreen) Draw();
}

void RealTerminalBackEnd::Draw() {
  if (tooSmall || !model) return;
  Write(EncodeFrame(shown, *model, colourMode, caps));
}

// On entering the full screen, after a resize and after a stop. The clear
// is made in the terminal's plain rendition, not in the frame's last colour.
void RealTerminalBackEnd::RedrawWhole() {
  const WindowSize size = SizeOf(screenFd);
  const CursorShape style = shown.style;
  shown = {};
  shown.style = style;
  const bool known = size.rows > 0 && size.columns > 0;
  tooSmall = known && (size.rows < ScreenHeight || size.columns < ScreenWidth);
  if (tooSmall && !input.onlyEscape) input.typed.clear();
  input.onlyEscape = tooSmall;
  Write(caps.renditions.reset + caps.clearScreen);
  if (tooSmall) return ShowTooSmallNotice(size);
  Write(PaintWindowSurround(caps, colourMode, size.columns, size.rows));
  Draw();
}

void RealTerminalBackEnd::ShowTooSmallNotice(WindowSize size) {
  const std::vector<std::string> lines = WrapToWidth(TooSmallNotice, size.columns);
  std::string notice;
  for (int row = 0; row < static_cast<int>(lines.size()) && row < size.rows; ++row)
    notice += FillIn(caps.moves.address, row, 0) + lines[row];
  Write(notice + caps.hideCursor);
  shown.visibility = CursorVisibility::Hidden;
}

// A stop gave the terminal back: it is taken again and the whole frame sent.
void RealTerminalBackEnd::ActOnSignals() {
  const NotedSignals noted = TakeSignals();
  if (noted.resumed && fullScreen) {
    TakeTerminal();
    shown.style = CursorShape::Default;
    RedrawWhole();
  } else if (noted.resumed && questionModes) {
    SetRawModes(screenFd, InputModes::ConsoleQuestion);
    ShowQuestionAgain(console);
  } else if (noted.resized && fullScreen) {
    RedrawWhole();
  }
}

// Waits up to the time (-1: for ever) for input or a noted signal.
void RealTerminalBackEnd::Fill(int timeoutMilliseconds) {
  ActOnSignals();
  if (inputEnded || Gone()) return;
  pollfd fds[2] = {{keysFd, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  const int ready = poll(fds, SignalWakeFd() >= 0 ? 2 : 1, timeoutMilliseconds);
  ActOnSignals();
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadAndDecode();
}

// Reads what the terminal has sent and decodes what of it can be yet.
void RealTerminalBackEnd::ReadMore() {
  if (ReadSome(keysFd, input.pending) == ReadOutcome::Ended) inputEnded = true;
  DecodeInput(input, terminalKeys, true);
}

// The rest of a key sequence may take the escape delay to come.
void RealTerminalBackEnd::ReadAndDecode() {
  ReadMore();
  while (!input.pending.empty() && !input.inPaste && !inputEnded) {
    pollfd p{keysFd, POLLIN, 0};
    if (poll(&p, 1, escapeDelay) <= 0) break;
    ReadMore();
  }
  DecodeInput(input, terminalKeys, false);
}

// Ctrl-Z typed stops the program as the terminal's own suspend key would,
// except in an open text field (bracketed paste is on exactly then), where
// every character can be typed.
bool Suspends(const InputKey& key, bool textFieldOpen) {
  constexpr KeyCode CtrlZ = 26;
  return key.key == CtrlZ && key.character && !textFieldOpen;
}

// Once the input has ended or the terminal has gone, every key is Escape,
// the key that leaves every screen and answers every question No.
KeyCode RealTerminalBackEnd::NextKey() {
  for (;;) {
    if (!input.pasted.empty()) return TakeKey(input.pasted);
    if (!input.typed.empty() && Suspends(input.typed.front(), pasteMode)) {
      input.typed.pop_front();
      std::raise(SIGTSTP);
      continue;
    }
    if (!input.typed.empty()) return TakeKey(input.typed);
    lastKeyWasCharacter = false;
    lastMetaAlt = Key::None;
    if (inputEnded || Gone()) return Key::Escape;
    Fill(-1);
  }
}

KeyCode RealTerminalBackEnd::TakeKey(std::deque<InputKey>& queue) {
  const InputKey key = queue.front();
  queue.pop_front();
  lastKeyWasCharacter = key.character;
  lastMetaAlt = key.metaAlt;
  return key.key;
}

// Keys are read raw off the full screen only while a question waits for one.
void RealTerminalBackEnd::RawForQuestion(bool on) {
  if (on) {
    SetRawModes(screenFd, InputModes::ConsoleQuestion);
  } else {
    SetUsersModes(screenFd);
  }
  GuardRawInput(on);
}

KeyCode RealTerminalBackEnd::ReadKey() {
  if (fullScreen) return NextKey();
  StartQuestion(console);
  RawForQuestion(true);
  questionModes = true;
  const KeyCode key = NextKey();
  questionModes = false;
  RawForQuestion(false);
  return key;
}

bool RealTerminalBackEnd::KeyWaiting() {
  if (fullScreen) {
    Fill(0);
  } else {
    RawForQuestion(true);
    Fill(0);
    RawForQuestion(false);
  }
  return !input.pasted.empty() || !input.typed.empty() || inputEnded || Gone();
}

// What has come so far is read first, so that a paste in it is kept whole.
void RealTerminalBackEnd::FlushKeys() {
  for (pollfd p{keysFd, POLLIN, 0}; !inputEnded && poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;) {
    ReadMore();
  }
  input.typed.clear();
  DropPendingBytes(input);
}

// The terminal's bracketed paste is on only during the full screen; leaving
// it, by any path, turns it off.
void RealTerminalBackEnd::SetPasteMode(bool on) {
  if (on != pasteMode && fullScreen) Write(on ? caps.pasteOn : caps.pasteOff);
  pasteMode = on;
}

void RealTerminalBackEnd::Bell() { Write(caps.bell.empty() ? "\a" : caps.bell); }

void RealTerminalBackEnd::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int64_t RealTerminalBackEnd::NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Console text belongs to the user's own screen; while the full screen is on
// there is nowhere to show it.
void RealTerminalBackEnd::ConsoleWrite(std::string_view cp437Text, bool bright) {
  if (!fullScreen) WriteConsoleText(console, cp437Text, bright);
}

void RealTerminalBackEnd::ConsoleEraseLines(int lines) {
  if (!fullScreen) EraseConsoleLines(console, lines);
}

void RealTerminalBackEnd::ConsoleClearToLineEnd() {
  if (!fullScreen) ClearConsoleLineEnd(console);
}

RealTerminalBackEnd* TheRealTerminal = nullptr;
}  // namespace

Terminal& RealTerminal() {
  if (TheRealTerminal == nullptr) {
    TheRealTerminal = new RealTerminalBackEnd;
    std::atexit(RestoreTerminal);
    std::set_terminate([] {
      RestoreTerminal();
      std::abort();
    });
  }
  return *TheRealTerminal;
}

void RestoreTerminal() {
  if (TheRealTerminal == nullptr) return;
  TheRealTerminal->LeaveFullScreen();
  WriteHeldText(TheRealTerminal->console);
}
