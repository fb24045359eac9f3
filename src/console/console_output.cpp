#include "console/console_output.h"

#include <cstdio>
#include <unistd.h>

#include "console/console_text.h"
#include "console/terminal_device.h"

namespace {
constexpr std::size_t LongestKept = 4096;

bool Held(const ConsoleOutput& out) { return !out.outputIsTerminal && !out.inQuestion; }

void Write(ConsoleOutput& out, std::string_view bytes) {
  std::fflush(stdout);
  const int fd = out.outputIsTerminal ? STDOUT_FILENO : out.terminalFd;
  if (!out.terminalGone && !WriteWhole(fd, bytes)) out.terminalGone = true;
}
}  // namespace

void WriteConsoleText(ConsoleOutput& out, std::string_view cp437Text, bool bright) {
  if (Held(out)) {
    out.heldText += cp437Text;
    return;
  }
  const std::string text = ConsoleBytes(cp437Text, out.glyphs);
  const std::string bytes = bright && !out.bright.empty() ? out.bright + text + out.plain : text;
  Write(out, bytes);
  out.shownSinceErase += bytes;
  if (out.shownSinceErase.size() > LongestKept) out.shownSinceErase.erase(0, out.shownSinceErase.size() - LongestKept);
}

// Lines never written are simply dropped.
void EraseConsoleLines(ConsoleOutput& out, int lines) {
  if (Held(out)) return DropLastLines(out.heldText, lines);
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
  const std::string bytes = ConsoleBytes(out.heldText, out.glyphs);
  Write(out, bytes);
  out.shownSinceErase += bytes;
  out.heldText.clear();
}

void WriteHeldText(ConsoleOutput& out) {
  out.inQuestion = false;
  if (out.heldText.empty()) return;
  std::fflush(stdout);
  WriteWhole(STDOUT_FILENO, ConsoleBytes(out.heldText, out.glyphs));
  out.heldText.clear();
}

void ShowQuestionAgain(ConsoleOutput& out) {
  if (Held(out) || out.shownSinceErase.empty()) return;
  Write(out, out.lineStart + out.clearToLineEnd + out.shownSinceErase);
}
