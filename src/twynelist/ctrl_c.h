#pragma once
// Ctrl-C while the merge runs. Aborting (the default), it removes the run's
// temporary file, reports "^C abort" and ends the program with code 84;
// otherwise Ctrl-C is ignored until the program ends.

constexpr int ctrlCAbort = 84;

void HandleCtrlC(bool aborts);
