#pragma once
// What a run must undo however it ends: a temporary file of its own and a
// terminal left in single-key mode.

#include <sys/types.h>
#include <termios.h>

// Every signal whose default action ends the program (SIGINT, SIGTERM, SIGHUP,
// SIGXCPU, SIGUSR1, the real-time signals and the rest) removes the temporary
// file, gives the terminal back and then ends the program as it would have.
// A signal ignored when the run starts stays ignored. SIGXFSZ is ignored, so
// that a write over the file size limit fails as a full disk. SIGKILL cannot
// be caught: a killed run leaves its temporary file.
void InstallInterruptHandlers();

// Keeps the signals sent from outside waiting while a temporary file changes
// hands.
void BlockInterrupts();
void UnblockInterrupts();
// Only the signals sent from outside: a thread started meanwhile leaves them
// to the main thread but still meets its own faults and broken pipes.
void BlockEndingSignals();
void UnblockEndingSignals();

// The temporary file of this run, the entry name in the directory dirFd, until
// it is renamed or removed. It is removed only while that entry is still the
// file this run created (device and inode), or cannot be looked at: another
// run's file of the same name is never touched.
void RememberScratchFile(int dirFd, const char* name, dev_t device, ino_t inode);
void ForgetScratchFile();
void RemoveScratchFile();
// 0 while the entry is still this run's temporary file; -1 when it is gone or
// another file took its place; else the system's error that kept the entry
// from being looked at.
int ScratchFileCheck();

// The terminal settings to restore if the overwrite question is interrupted.
void RememberTerminal(int fd, const termios& settings);
void ForgetTerminal();
