#include "help/content/open_frame_window.h"

void OpenFrameWindow(int x1, int y1, int x2, int y2, int fg, int bg, BoxStyle style) {
  // The toolkit's window saves what it covers and fills its inside; putting
  // the inside back leaves only the frame (and shadow) drawn.
  const bool hasInside = x2 - x1 >= 2 && y2 - y1 >= 2;
  AreaBuffer inside;
  if (hasInside) SaveArea(x1 + 1, y1 + 1, x2 - 1, y2 - 1, inside);
  const int opened = OpenWindowCount();
  OpenWindow(x1, y1, x2, y2, fg, bg, style);
  if (hasInside && OpenWindowCount() > opened) RestoreArea(x1 + 1, y1 + 1, x2 - 1, y2 - 1, inside);
}
