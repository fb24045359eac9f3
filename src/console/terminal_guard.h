#pragma once
// Gives the terminal back as the user had it when a signal ends the program
// while the full screen or raw input is on. The handler makes only
// async-signal-safe calls: it writes bytes prepared in advance and sets the
// terminal modes saved at installation, then lets the signal take its course.
#include <string_view>

// Run once, before anything changes the terminal's modes.
void InstallTerminalGuard(std::string_view restoreSequence);
void GuardFullScreen(bool on);
void GuardRawInput(bool on);
