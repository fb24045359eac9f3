#pragma once
// Console text on the real terminal, outside the full screen. When standard
// output is the terminal itself, the text is written there at once. When it
// is elsewhere (a file, a pipe), the text is held until it is known where it
// belongs: a question needs an answer, and goes to the terminal once a key
// is read for it or its line is cleared; the rest is the program's own
// output, and goes to standard output.
#include <string>
#include <string_view>

#include "console/glyph_set.h"

struct ConsoleOutput {
  int terminalFd = -1;
  bool outputIsTerminal = false;  // standard output is that terminal
  GlyphSet glyphs;
  // The terminal's strings: intensity on, everything off, clear to the end
  // of the line, to the start of the line, one line up.
  std::string bright, plain, clearToLineEnd, lineStart, up;
  std::string heldText;     // code page 437, not yet written
  std::string heldBright;   // for each held character, '1' where it is bright
  bool inQuestion = false;  // text goes to the terminal until the question's lines are erased
  bool terminalGone = false;
  // The bytes shown since the last erase: a question's lines, shown again
  // when the program is continued after a stop, because the shell has
  // written its own lines below them and the erase counts from the bottom.
  std::string shownSinceErase;
};

void WriteConsoleText(ConsoleOutput& out, std::string_view cp437Text, bool bright);
// Erases the last lines, the current one included, and ends a question.
void EraseConsoleLines(ConsoleOutput& out, int lines);
void ClearConsoleLineEnd(ConsoleOutput& out);
// A key is about to be read: what is held is the question it answers.
void StartQuestion(ConsoleOutput& out);
// The held text to standard output: the full screen starts, or the program ends.
void WriteHeldText(ConsoleOutput& out);
// Continued after a stop while a question waits: its lines are shown again on
// the line the cursor is on.
void ShowQuestionAgain(ConsoleOutput& out);
