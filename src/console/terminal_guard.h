#pragma once
// The terminal given back and taken again around signals. A signal that
// ends the program while the full screen or raw input is on first puts the
// terminal back as the user had it; SIGTSTP does the same and then stops
// the program. A return from a stop (SIGCONT) and a resize (SIGWINCH) are
// noted for the program to act on in its own time: they wake its wait for
// input. The handlers make only async-signal-safe calls: they write bytes
// prepared in advance and set the terminal modes saved at installation.
#include <string_view>

// Run once, before anything changes the terminal's modes; terminalFd is
// the terminal drawn on.
void InstallTerminalGuard(int terminalFd, std::string_view restoreSequence);
void GuardFullScreen(bool on);
void GuardRawInput(bool on);

// Readable once a noted signal has come; drained by TakeSignals.
int SignalWakeFd();
struct NotedSignals {
  bool resumed = false;
  bool resized = false;
};
NotedSignals TakeSignals();
