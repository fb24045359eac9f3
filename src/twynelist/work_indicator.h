#pragma once
// The work mark: a character that turns in the terminal's top right corner
// while the merge goes on, one step for every 200 records, so that a long
// merge is seen to be alive. Shown only when standard error is a terminal.

#include <cstdint>

struct WorkIndicator {
  bool shown = false;
  int column = 0;       // the terminal's last column when the merge began
  uint64_t records = 0;
  int step = 0;
};

constexpr uint64_t recordsPerTurn = 200;

// Shows the mark when it is wanted and standard error is a terminal; the
// indicator must stay where it is until it is stopped.
void StartWorkIndicator(WorkIndicator& indicator, bool wanted);

// Moves the mark on by one step.
void TurnWorkMark(WorkIndicator& indicator);

// Counts one record; every recordsPerTurn records the mark turns.
inline void CountRecord(WorkIndicator& indicator) {
  if (indicator.shown && ++indicator.records % recordsPerTurn == 0) TurnWorkMark(indicator);
}

// Clears the corner.
void StopWorkIndicator(WorkIndicator& indicator);

// Clears the corner of an indicator still shown, for a run that ends early.
void ClearWorkMark();
// The same from a signal handler: one write of bytes made beforehand.
void ClearWorkMarkInHandler();
