#pragma once
// Fatal failures: "Runtime error NNN at PLACE." and exit code NNN, with the
// error numbers that batch files written for the DOS program test.

#include <string_view>

enum class Activity { Opening, Reading, Writing, Other };

constexpr int heapOverflow = 203;  // the run-time's number for memory run out

// The exit code for a system error met while doing activity; error 0 stands
// for a write that was cut short.
int RuntimeErrorNumber(int error, Activity activity);

// Removes this run's temporary file, reports and ends the program.
[[noreturn]] void RuntimeError(int error, Activity activity, std::string_view place);
[[noreturn]] void FatalError(int number, std::string_view place);

// A failed allocation ends the run as FatalError(heapOverflow) instead of
// with an exception: OutOfMemory for the program's own blocks, the handler
// for operator new.
[[noreturn]] void OutOfMemory();
void InstallOutOfMemoryHandler();
