#pragma once
// The pager of the long texts (topics 8, 25 and 26): a window of 14 or 23
// lines that moves by one line or one page. While OnScreen is false it
// prints the whole text instead.
#include <string>

#include "console/key_code.h"

void ScrollLongText(int topic, bool commandEntryAllowed, bool lowerBoxShown, std::string& commandLine);
// The first line shown after a scroll key (Up, Down, PgUp, PgDn, Home,
// End); the same line when the key is refused there.
int ScrolledFirstLine(int topic, int firstLine, KeyCode key);
// The window of lines from firstLine: the page digit and markers, then the
// lines, drawn; or only the lines, printed.
void DrawLongTextWindow(int topic, int firstLine, int lastFirstLine);
// F6 in ScrollLongText once the print channel is open: the title when this
// text's next print starts with it, then the lines shown.
void PrintVisibleLines(int topic, int firstLine);
