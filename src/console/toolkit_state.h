#pragma once
// The toolkit's own program-wide state: the bound terminal, the screen model,
// the window stack and the screen slots. Only toolkit sources include this.
#include <array>
#include <optional>
#include <vector>

#include "console/toolkit.h"

// A window that could not be opened is still on the stack (opened false), so
// that its CloseWindow is skipped too and later closes pair correctly.
struct WindowRecord {
  bool opened = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the covered area, shadow included
  AreaBuffer covered;
  int cursorX = 1, cursorY = 1;
};

struct ToolkitState {
  Terminal* terminal = nullptr;
  Screen screen;
  std::vector<WindowRecord> windows;
  std::array<std::optional<Screen>, ScreenSlots> slots;
};

ToolkitState& Toolkit();

// Writes one cell; positions off the screen are ignored, so that boxes and
// shadows at the screen's edge are clipped instead of wrapping.
void PutCell(int x, int y, std::uint8_t ch, std::uint8_t attr);
bool OnScreenAt(int x, int y);
