#pragma once
// The real terminal, owned by the program alone: the full screen on the
// controlling terminal's alternate screen, drawn by the frame encoder with
// the terminal's own strings from its description, keys read from standard
// input through the one key decoder, and console text outside the full
// screen. Standard output stays free for the host's own lines.
#include "console/terminal.h"

// The program's one real terminal, made on first use. A program with no
// terminal, or on a terminal that cannot place its cursor, is ended there
// with a message and exit code 1. From then on the terminal is given back
// as the user had it however the program ends: a normal end, an uncaught
// exception, or a signal such as SIGTERM, SIGHUP or SIGINT; SIGTSTP gives
// it back until the program continues.
Terminal& RealTerminal();

// Leaves the full screen at once, so that a fatal report written next is read
// on the user's own screen. Does nothing when the full screen is not on.
void RestoreTerminal();
