/*
 * Keeps a stack of window records. Opening saves the area that the window and its shadow will
 * cover, together with the cursor, and then draws the box; CloseWindow restores from the newest
 * record. When MaxOpenWindows are already open, an unopened record is still pushed, so each open
 * pairs with one close. The growing variant draws shrunken frames towards the final box,
 * presenting and pausing after each one.
 */
#include <algorithm>

#include "console/box_styles.h"
#include "console/toolkit_state.h"

namespace {
// Frames shown while a growing window opens, the last being the full box.
constexpr int GrowingFrames = 6;
constexpr int GrowingFramePause = 10;

int OpenedCount() {
  const auto& w = Toolkit().windows;
  // Only records that were really opened count towards the limit.
  return static_cast<int>(std::count_if(w.begin(), w.end(), [](const WindowRecord& r) { return r.opened; }));
}

// Saves what the window and its shadow will cover, or remembers a skipped
// window when too many are open. Returns whether the window may be drawn.
bool PushWindow(int x1, int y1, int x2, int y2, BoxStyle style) {
  WindowRecord record;
  if (OpenedCount() < MaxOpenWindows) {
    // A shadow widens the saved area by one column on the left, unless the window starts at column
    // 1, and by one row at the bottom. The cursor is saved so that CloseWindow can put it back.
    record = {true, HasShadow(style) && x1 > 1 ? x1 - 1 : x1, y1, x2, HasShadow(style) ? y2 + 1 : y2, {},
              TheScreen().cursorX, TheScreen().cursorY};
    SaveArea(record.x1, record.y1, record.x2, record.y2, record.covered);
  }
  Toolkit().windows.push_back(std::move(record));
  return Toolkit().windows.back().opened;
}

// Moves step/GrowingFrames of the way from the centre to the edge. For example, centre 40, edge 5
// and step 2 give 40 + (-70)/6 = 40 - 11 = 29.
int Towards(int centre, int edge, int step) { return centre + (edge - centre) * step / GrowingFrames; }
}  // namespace

void OpenWindow(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style) {
  if (PushWindow(x1, y1, x2, y2, style)) FillBox(x1, y1, x2, y2, fg, bg, style);
}

void OpenGrowingWindow(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style) {
  if (!PushWindow(x1, y1, x2, y2, style)) return;
  const int cx = (x1 + x2) / 2;
  const int cy = (y1 + y2) / 2;
  // The intermediate frames have no shadow: style 7 is drawn as 2.
  const BoxStyle frameOnly = HasShadow(style) ? style - 5 : style;
  // Steps 1 to 5 draw the partial frames; the full box with its own style is drawn after the loop.
  for (int step = 1; step < GrowingFrames; ++step) {
    FillBox(Towards(cx, x1, step), Towards(cy, y1, step), Towards(cx, x2, step), Towards(cy, y2, step), fg, bg,
            frameOnly);
    // Each frame is sent to the terminal before the pause so that it is seen.
    PresentScreen();
    BoundTerminal().Pause(GrowingFramePause);
  }
  FillBox(x1, y1, x2, y2, fg, bg, style);
}

void CloseWindow() {
  auto& windows = Toolkit().windows;
  if (windows.empty()) return;
  // The record is moved out before it is popped, since pop_back destroys the element.
  const WindowRecord record = std::move(windows.back());
  windows.pop_back();
  // An unopened record saved nothing, so there is nothing to restore.
  if (!record.opened) return;
  RestoreArea(record.x1, record.y1, record.x2, record.y2, record.covered);
  TheScreen().cursorX = record.cursorX;
  TheScreen().cursorY = record.cursorY;
}

int OpenWindowCount() { return OpenedCount(); }
