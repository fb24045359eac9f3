/*
 * Keeps the toolkit's single state in a function-local static and binds a terminal to it. Start-up
 * and shutdown both replace the whole state, which clears the screen model, window stack and
 * slots. Every screen operation reaches the terminal through BoundTerminal, which throws until a
 * terminal is bound.
 */
#include <stdexcept>

#include "console/toolkit_state.h"

ToolkitState& Toolkit() {
  static ToolkitState state;
  return state;
}

void ToolkitStartup(Terminal& terminal) {
  // The reset comes first so that no window or slot from an earlier start-up survives.
  Toolkit() = ToolkitState{};
  Toolkit().terminal = &terminal;
}

void ToolkitShutdown() { Toolkit() = ToolkitState{}; }

Terminal& BoundTerminal() {
  Terminal* t = Toolkit().terminal;
  if (t == nullptr) throw std::logic_error("the window toolkit has no terminal: call ToolkitStartup first");
  return *t;
}

Screen& TheScreen() { return Toolkit().screen; }

void PresentScreen() { BoundTerminal().Present(TheScreen()); }

bool OnScreenAt(int x, int y) { return x >= 1 && x <= ScreenWidth && y >= 1 && y <= ScreenHeight; }

void PutCell(int x, int y, std::uint8_t ch, std::uint8_t attr) {
  // Cells off the 80 x 25 screen are dropped, not wrapped.
  if (OnScreenAt(x, y)) CellAt(TheScreen(), x, y) = Cell{ch, attr};
}
