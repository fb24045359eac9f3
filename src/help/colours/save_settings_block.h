#pragma once
// Writing the settings block into the program's own file, and saving the
// accepted colours for the next run.

// Not an error of the operating system: the file at the program's path does
// not hold the block where and as the running program's image held it, so it
// is not the program that is running, or its block is nowhere to be found.
constexpr int NotTheRunningProgram = 256;

// Writes the block from memory over its place in the file named by
// ProgramPath. The running program cannot be written in place, so a copy is
// made beside it, patched, given the file's mode, owner, group and times,
// synced and renamed over it: size, date and time stay as they were and only
// the block's bytes differ. Returns 0, an errno value or NotTheRunningProgram;
// on failure the file is as it was and no copy is left.
int SaveSettingsBlock();

// The failure says that this user may not write or replace the file.
bool WriteRefused(int status);

// Into the program file; when this user may not write it, into the user's
// own copy instead. A user copy that exists is kept equal to the program's,
// since it takes the place of the program's colours at start-up. Returns 0
// when the colours will be there on the next start.
int SaveColours();
