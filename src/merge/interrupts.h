#pragma once
// What a run must undo however it ends: a temporary file of its own and a
// terminal left in single-key mode.

#include <sys/types.h>
#include <termios.h>

// SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGABRT remove the temporary file, give
// the terminal back and then end the program as the signal would have. SIGXFSZ
// is ignored, so that a write over the file size limit fails as a full disk.
void InstallInterruptHandlers();

// Keeps the interrupts waiting while a temporary file changes hands.
void BlockInterrupts();
void UnblockInterrupts();

// The temporary file of this run, the entry name in the directory dirFd, until
// it is renamed or removed. It is removed only while that entry is still the
// file this run created (device and inode): another run's file of the same
// name is never touched.
void RememberScratchFile(int dirFd, const char* name, dev_t device, ino_t inode);
void ForgetScratchFile();
void RemoveScratchFile();
// Whether the entry is still this run's temporary file.
bool ScratchFileIsOurs();

// The terminal settings to restore if the overwrite question is interrupted.
void RememberTerminal(int fd, const termios& settings);
void ForgetTerminal();
