#pragma once
// What a run must undo however it ends: a temporary file of its own and a
// terminal left in single-key mode.

#include <string>
#include <termios.h>

// SIGINT, SIGTERM and SIGHUP remove the temporary file, give the terminal
// back and then end the program as the signal would have.
void InstallInterruptHandlers();

// Keeps the interrupts waiting while a temporary file changes hands.
void BlockInterrupts();
void UnblockInterrupts();

// The temporary file of this run, until it is renamed or removed.
void RememberScratchFile(const std::string& path);
void ForgetScratchFile();
void RemoveScratchFile();

// The terminal settings to restore if the overwrite question is interrupted.
void RememberTerminal(int fd, const termios& settings);
void ForgetTerminal();
