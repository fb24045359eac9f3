/*
 * Sends console text straight to the terminal, or holds it in a buffer with a parallel
 * per-character intensity string. StartQuestion sends the held text to the terminal when a key is
 * about to be read, and WriteHeldText sends it to standard output instead. Bytes written to the
 * terminal are also kept in shownSinceErase, so ShowQuestionAgain can repaint them until
 * EraseConsoleLines clears them.
 */
#include "console/console_output.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "console/console_text.h"
#include "console/terminal_device.h"

namespace {
// Only the last 4096 bytes shown are kept for repainting; older bytes are dropped from the front.
constexpr std::size_t LongestKept = 4096;

bool Held(const ConsoleOutput& out) { return !out.outputIsTerminal && !out.inQuestion; }

void Write(ConsoleOutput& out, std::string_view bytes) {
  std::fflush(stdout);
  const int fd = out.outputIsTerminal ? STDOUT_FILENO : out.terminalFd;
  // After one failed write the terminal counts as gone, and every later write is skipped.
  if (!out.terminalGone && !WriteWhole(fd, bytes)) out.terminalGone = true;
}

std::string TerminalBytes(const ConsoleOutput& out, std::string_view cp437Text, bool bright) {
  const std::string text = ConsoleBytes(cp437Text, out.glyphs);
  return bright && !out.bright.empty() ? out.bright + text + out.plain : text;
}

// The held text in runs of one intensity, as it was given.
std::string HeldTerminalBytes(const ConsoleOutput& out) {
  std::string bytes;
  for (std::size_t at = 0; at < out.heldText.size();) {
    // A run ends where the flag changes; on the last run find_first_not_of gives npos, which min
    // clips to the text's end. Example: flags "0011" give runs 0-2 and 2-4.
    const std::size_t end = std::min(out.heldBright.find_first_not_of(out.heldBright[at], at), out.heldText.size());
    bytes += TerminalBytes(out, std::string_view(out.heldText).substr(at, end - at), out.heldBright[at] == '1');
    at = end;
  }
  return bytes;
}

void ClearHeldText(ConsoleOutput& out) {
  out.heldText.clear();
  out.heldBright.clear();
}
}  // namespace

void WriteConsoleText(ConsoleOutput& out, std::string_view cp437Text, bool bright) {
  if (Held(out)) {
    out.heldText += cp437Text;
    out.heldBright.append(cp437Text.size(), bright ? '1' : '0');
    return;
  }
  const std::string bytes = TerminalBytes(out, cp437Text, bright);
  Write(out, bytes);
  out.shownSinceErase += bytes;
  if (out.shownSinceErase.size() > LongestKept) out.shownSinceErase.erase(0, out.shownSinceErase.size() - LongestKept);
}

// Lines never written are simply dropped.
void EraseConsoleLines(ConsoleOutput& out, int lines) {
  if (Held(out)) {
    DropLastLines(out.heldText, lines);
    // The flags are cut back to the shortened text's length, so the two strings stay the same
    // length.
    out.heldBright.resize(out.heldText.size());
    return;
  }
  std::string erase = out.lineStart + out.clearToLineEnd;
  for (int i = 1; i < lines; ++i) erase += out.up + out.clearToLineEnd;
  Write(out, erase);
  out.inQuestion = false;
  out.shownSinceErase.clear();
}

// Only a question clears the rest of its line.
void ClearConsoleLineEnd(ConsoleOutput& out) {
  StartQuestion(out);
  Write(out, out.clearToLineEnd);
}

void StartQuestion(ConsoleOutput& out) {
  if (!Held(out)) return;
  out.inQuestion = true;
  const std::string bytes = HeldTerminalBytes(out);
  Write(out, bytes);
  out.shownSinceErase += bytes;
  ClearHeldText(out);
}

void WriteHeldText(ConsoleOutput& out) {
  out.inQuestion = false;
  if (out.heldText.empty()) return;
  std::fflush(stdout);
  // Standard output gets the text without intensity sequences, even for bright characters.
  WriteWhole(STDOUT_FILENO, ConsoleBytes(out.heldText, out.glyphs));
  ClearHeldText(out);
}

void ShowQuestionAgain(ConsoleOutput& out) {
  if (Held(out) || out.shownSinceErase.empty()) return;
  Write(out, out.lineStart + out.clearToLineEnd + out.shownSinceErase);
}
