#pragma once
// The real terminal: the full screen on the terminal's alternate screen,
// set up and read through ncursesw and drawn by the frame encoder, and
// console text with raw key reads on the user's own screen outside it.
#include "console/terminal.h"

// The program's one real terminal, made on first use. From then on the
// terminal is given back as the user had it however the program ends: a
// normal end, an uncaught exception, or a signal such as SIGTERM, SIGHUP or
// SIGINT.
Terminal& RealTerminal();

// Leaves the full screen at once, so that a fatal report written next is read
// on the user's own screen. Does nothing when the full screen is not on.
void RestoreTerminal();
