#include "work_indicator.h"

#include <csignal>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

#include "message_output.h"

namespace {

constexpr char marks[] = {'|', '/', '-', '\\'};

// The indicator on the screen now, if any.
WorkIndicator* shownIndicator = nullptr;

// What clears its corner, made when it is shown, for a signal handler.
char clearing[32];
volatile sig_atomic_t clearingLength = 0;

std::string CornerSequence(const WorkIndicator& indicator, char mark) {
  return "\x1b" "7\x1b[1;" + std::to_string(indicator.column) + "H" + mark + "\x1b" "8";
}

// Save the cursor, draw at row 1 of the last column, put the cursor back: the
// user's own lines and the cursor stay where they were.
void DrawInCorner(const WorkIndicator& indicator, char mark) {
  WriteAll(STDERR_FILENO, CornerSequence(indicator, mark));
}

}  // namespace

void StartWorkIndicator(WorkIndicator& indicator, bool wanted) {
  indicator = {};
  winsize size{};
  if (!wanted || !isatty(STDERR_FILENO) || ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 ||
      size.ws_col == 0) {
    return;
  }
  indicator.shown = true;
  indicator.column = size.ws_col;
  shownIndicator = &indicator;
  const std::string clear = CornerSequence(indicator, ' ');
  clearingLength = static_cast<sig_atomic_t>(clear.copy(clearing, sizeof clearing));
  DrawInCorner(indicator, marks[0]);
}

void TurnWorkMark(WorkIndicator& indicator) {
  indicator.step = (indicator.step + 1) % 4;
  DrawInCorner(indicator, marks[indicator.step]);
}

void StopWorkIndicator(WorkIndicator& indicator) {
  if (shownIndicator == &indicator) {
    shownIndicator = nullptr;
    clearingLength = 0;
  }
  if (!indicator.shown) return;
  DrawInCorner(indicator, ' ');
  indicator.shown = false;
}

void ClearWorkMarkInHandler() {
  if (clearingLength == 0) return;
  const ssize_t ignored = write(STDERR_FILENO, clearing, static_cast<size_t>(clearingLength));
  (void)ignored;
}

void ClearWorkMark() {
  if (shownIndicator != nullptr) StopWorkIndicator(*shownIndicator);
}
