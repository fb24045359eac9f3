#pragma once
// The printers LPT1, LPT2 and LPT3 on this system. Each is reached through a
// device or file path or, written with a leading '|', a print command that
// gets the job on its standard input and is run through the shell:
// TWYNEPRO_LPT1 (2, 3) when set; otherwise LPT1 is /dev/lp0 when that device
// exists, else the CUPS command `lp` when it is installed; LPT2 and LPT3 are
// /dev/lp1 and /dev/lp2.
#include <string>
#include <string_view>

struct PrintTarget {
  bool isCommand = false;
  std::string where;  // the path, or the shell command without its '|'
  // A port's own device (/dev/lp0...) is never created: with no such device
  // there is no printer, and a file made in its place would print nowhere.
  bool mustExist = false;
};

// The port PrinterReady tests: 0, 1 or 2 for LPT1, LPT2 or LPT3.
extern int PrinterPort;

PrintTarget PrinterTarget(int port);
// A parallel-port device is ready when the lp driver reports it not busy,
// selected, with paper and without error; a print command when it can be
// found; any other path when it can be opened for appending.
bool PrinterReady();

// The lp driver's status byte (busy is reported inverted).
bool LpStatusReady(int status);
// Whether the command's program (its first word after any NAME=value
// settings) is a path that can be run or is found on PATH.
bool CommandFound(std::string_view command);
