#include "console/console_output.h"

#include <cstdio>
#include <unistd.h>

#include "console/console_text.h"
#include "console/terminal_device.h"

namespace {
bool Held(const ConsoleOutput& out) { return !out.outputIsTerminal && !out.inQuestion; }

void Write(ConsoleOutput& out, std::string_view bytes) {
  std::fflush(stdout);
  const int fd = out.outputIsTerminal ? STDOUT_FILENO : out.terminalFd;
  if (!out.terminalGone && !WriteAll(fd, bytes)) out.terminalGone = true;
}
}  // namespace

void WriteConsoleText(ConsoleOutput& out, std::string_view cp437Text, bool bright) {
  if (Held(out)) {
    out.heldText += cp437Text;
    return;
  }
  const std::string text = ConsoleBytes(cp437Text, out.glyphs);
  Write(out, bright && !out.bright.empty() ? out.bright + text + out.plain : text);
}

// Lines never written are simply dropped.
void EraseConsoleLines(ConsoleOutput& out, int lines) {
  if (Held(out)) return DropLastLines(out.heldText, lines);
  std::string erase = out.lineStart + out.clearToLineEnd;
  for (int i = 1; i < lines; ++i) erase += out.up + out.clearToLineEnd;
  Write(out, erase);
  out.inQuestion = false;
}

// Only a question clears the rest of its line.
void ClearConsoleLineEnd(ConsoleOutput& out) {
  StartQuestion(out);
  Write(out, out.clearToLineEnd);
}

void StartQuestion(ConsoleOutput& out) {
  if (!Held(out)) return;
  out.inQuestion = true;
  Write(out, ConsoleBytes(out.heldText, out.glyphs));
  out.heldText.clear();
}

void WriteHeldText(ConsoleOutput& out) {
  out.inQuestion = false;
  if (out.heldText.empty()) return;
  std::fflush(stdout);
  WriteAll(STDOUT_FILENO, ConsoleBytes(out.heldText, out.glyphs));
  out.heldText.clear();
}
