#pragma once
// Facts about the machine and the screen recorded once at start-up.
#include <cstdint>
#include <string>

#include "console/screen.h"

struct ConsoleState {
  std::uint16_t DosMajorVersion = 0;
  std::string ProgramPath;  // the running program's own absolute path
  int StartForeground = 7;  // the terminal's default colours
  int StartBackground = 0;
  bool ColourDisplay = true;
  CursorShape NormalCursorShape = CursorShape::Underline;
  CursorShape StartCursorShape = CursorShape::Default;
  std::int32_t MessageTimeout = -1;
};

extern ConsoleState TheConsoleState;
// Every pause is a number of milliseconds multiplied by this.
extern int DelayFactor;
