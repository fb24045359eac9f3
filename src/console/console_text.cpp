#include "console/console_text.h"

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "console/cp437_unicode.h"
#include "console/key_decoding.h"
#include "console/terminal_guard.h"

namespace {
bool OutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

// Key input without line editing, echo or signal keys, for the length of one
// read; output processing stays on, so that a line end still starts a line.
struct RawInput {
  termios saved{};
  bool active = false;
  RawInput() {
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~(IXON | ICRNL | INLCR | ISTRIP | BRKINT);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    GuardRawInput(true);
    active = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawInput() {
    if (active) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    GuardRawInput(false);
  }
  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;
};

bool InputWithin(int milliseconds) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, milliseconds) > 0;
}

// Appends what one read gives; false at the end of the input.
bool ReadInto(std::string& pending) {
  char buffer[64];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      pending.append(buffer, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}
}  // namespace

void WriteToTerminal(std::string_view bytes) {
  std::fflush(stdout);
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void WriteConsoleText(std::string_view cp437Text, bool bright) {
  const bool styled = bright && OutputIsTerminal();
  std::string out = styled ? "\x1b[1m" : "";
  for (char c : cp437Text) {
    if (c == '\n' || c == '\b' || c == '\r') {
      out += c;
    } else {
      out += Utf8Of(GlyphOf(static_cast<std::uint8_t>(c)));
    }
  }
  if (styled) out += "\x1b[22m";
  WriteToTerminal(out);
}

void EraseConsoleLines(int lines) {
  if (!OutputIsTerminal()) return;
  std::string out = "\r\x1b[2K";
  for (int i = 1; i < lines; ++i) out += "\x1b[A\x1b[2K";
  WriteToTerminal(out);
}

void ClearConsoleLineEnd() {
  if (OutputIsTerminal()) WriteToTerminal("\x1b[K");
}

// The end of the input (no terminal at all) reads as Escape, the key that
// leaves every question.
KeyCode ReadRawKey(std::string& pending) {
  std::fflush(stdout);
  RawInput raw;
  for (;;) {
    DecodedKey d = DecodeKeyBytes(pending, true);
    if (d.outcome == DecodedKey::NeedMore) {
      if (pending.empty() || InputWithin(EscapeDelayMilliseconds)) {
        if (!ReadInto(pending)) {
          pending.clear();
          return Key::Escape;
        }
        continue;
      }
      d = DecodeKeyBytes(pending, false);
    }
    pending.erase(0, d.length);
    if (d.outcome == DecodedKey::Complete) return d.key;
  }
}

bool RawKeyWaiting(std::string& pending) {
  RawInput raw;
  while (InputWithin(0) && ReadInto(pending)) {
  }
  return !pending.empty();
}

void FlushRawKeys(std::string& pending) {
  pending.clear();
  tcflush(STDIN_FILENO, TCIFLUSH);
}
