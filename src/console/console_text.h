#pragma once
// Console text on the real terminal: written to standard output at the
// terminal's cursor on the user's own screen, outside the full screen, with
// keys read raw from standard input. Uses no curses.
#include <string>
#include <string_view>

#include "console/key_code.h"

// How long the rest of a key sequence may take after its ESC, on the full
// screen and off it.
constexpr int EscapeDelayMilliseconds = 25;

void WriteConsoleText(std::string_view cp437Text, bool bright);
void EraseConsoleLines(int lines);
void ClearConsoleLineEnd();
void WriteToTerminal(std::string_view bytes);

// pending holds bytes read but not yet decoded, between calls.
KeyCode ReadRawKey(std::string& pending);
bool RawKeyWaiting(std::string& pending);
void FlushRawKeys(std::string& pending);
