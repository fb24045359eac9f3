#include "work_indicator.h"

#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

#include "message_output.h"

namespace {

constexpr char marks[] = {'|', '/', '-', '\\'};

// Save the cursor, draw at row 1 of the last column, put the cursor back: the
// user's own lines and the cursor stay where they were.
void DrawInCorner(const WorkIndicator& indicator, char mark) {
  const std::string sequence =
      "\x1b" "7\x1b[1;" + std::to_string(indicator.column) + "H" + mark + "\x1b" "8";
  WriteAll(STDERR_FILENO, sequence);
}

}  // namespace

WorkIndicator StartWorkIndicator(bool wanted) {
  WorkIndicator indicator;
  winsize size{};
  if (!wanted || !isatty(STDERR_FILENO) || ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 ||
      size.ws_col == 0) {
    return indicator;
  }
  indicator.shown = true;
  indicator.column = size.ws_col;
  DrawInCorner(indicator, marks[0]);
  return indicator;
}

void TurnWorkMark(WorkIndicator& indicator) {
  indicator.step = (indicator.step + 1) % 4;
  DrawInCorner(indicator, marks[indicator.step]);
}

void StopWorkIndicator(WorkIndicator& indicator) {
  if (!indicator.shown) return;
  DrawInCorner(indicator, ' ');
  indicator.shown = false;
}
