#pragma once
// The window toolkit: windows that save and restore what they cover, whole
// screen slots, direct writes, boxes and lines, cursor and keys. Every
// operation works on the one program-wide screen bound by ToolkitStartup.
// Columns are 1-80, rows 1-25; colours fg 0-15 (128 + c blinks) on bg 0-7.
#include <string>
#include <string_view>
#include <vector>

#include "console/key_code.h"
#include "console/screen.h"
#include "console/terminal.h"

// Frame styles: 0 blanks; 1 single; 2 double; 3 single horizontal with
// double vertical; 4 double horizontal with single vertical; 5-9 the style
// minus 5 with a shadow; any other value draws that character on every side.
using BoxStyle = int;

constexpr int MaxOpenWindows = 10;
constexpr int ScreenSlots = 10;

using AreaBuffer = std::vector<Cell>;

// Binds the terminal and clears the screen model; run once at start-up.
void ToolkitStartup(Terminal& terminal);
// Unbinds the terminal, closing every window and freeing every slot.
void ToolkitShutdown();
Terminal& BoundTerminal();
Screen& TheScreen();
// Sends the screen model to the terminal. Key reads and pauses do this first.
void PresentScreen();

void OpenWindow(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style);
void OpenGrowingWindow(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style);
void CloseWindow();
int OpenWindowCount();

void SaveScreen(int slot);
void RestoreScreen(int slot);
void DisposeScreen(int slot);

void SaveArea(int x1, int y1, int x2, int y2, AreaBuffer& buffer);
void RestoreArea(int x1, int y1, int x2, int y2, const AreaBuffer& buffer);

void WriteAt(int x, int y, int fg, int bg, std::string_view text);
void WriteCentred(int y, int fg, int bg, std::string_view text);
void WriteCentredBetween(int x1, int x2, int y, int fg, int bg, std::string_view text);
void DrawBox(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style);
void FillBox(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style);
void HorizontalLine(int x1, int x2, int y, int fg, int bg, int style);
std::string ReadScreenRow(int x1, int x2, int y);

void MoveCursor(int x, int y);
int CursorColumn();
int CursorRow();
void BlockCursor();

KeyCode GetKey();
// As GetKey, but a typed character above 127 keeps its code; the terminal's
// LastKeyWasCharacter tells it from the extended key of the same code.
KeyCode GetKeyOrCharacter();
void FlushKeyboard();

bool FileExists(std::string_view name);

std::string PadToWidth(std::string_view text, int width, char fill);
std::string CentreInWidth(std::string_view text, int width, char fill);
std::string UpperCase(std::string_view text);
