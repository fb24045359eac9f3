#pragma once
// Writing the settings block into the program's own file.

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
