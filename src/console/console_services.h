#pragma once
// The program's own console services on top of the window toolkit: string
// fitting, the beep, key validation, the yes/no question, message boxes,
// cursor shapes and the start-up facts.
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console_state.h"
#include "console/key_code.h"
#include "console/toolkit.h"

// Character sets for trimming are the characters of a string.
std::string CentreText(std::string_view text, int width, char fill);
std::string PadRightText(std::string_view text, int width, char fill);
std::string PadLeftText(std::string_view text, int width, char fill);
std::string TrimLeading(std::string_view text, std::string_view set);
std::string TrimTrailing(std::string_view text, std::string_view set);

// Console text is written with intensity added while this is set.
extern bool ConsoleTextBright;

void Beep();
// A pause of milliseconds x DelayFactor.
void Delay(int milliseconds);
KeyCode ReadValidKey(const KeySet& keys, bool echo, bool beep);
// Writes and reads through console text, outside the full-screen session.
bool AskYesNo(std::string_view question, bool beep);
KeyCode MessageBox(int x, int y, int fg, int bg, BoxStyle style, bool beep, const KeySet& keys,
                   std::string_view text);
void TimedMessageBox(int x, int y, int fg, int bg, BoxStyle style, std::uint16_t milliseconds,
                     bool beep, std::string_view text);
void WaitForKey(std::uint16_t milliseconds);
void VerticalLine(int x, int y1, int y2, int fg, int bg, std::uint8_t ch);
std::string ScreenText(int x1, int x2, int y);
std::string NumberText(std::int32_t value);

void NormalCursor();
void HideCursor();
void StartupCursor();
int ScreenRows();

// Fills TheConsoleState from the bound terminal and the environment.
void ConsoleStartup();
