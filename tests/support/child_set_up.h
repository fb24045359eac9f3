#pragma once
// For a test's child process between fork() and exec: the program it
// becomes gets exactly the three standard files it is given.

#include <string>
#include <vector>

// Makes in, out and err the standard files, inheritable, and closes all else;
// also leaves the controlling terminal, so that questions use those files.
void TakeStandardFiles(int in, int out, int err);

// Sets the soft and hard limit of resource to value, when value is above 0.
void Limit(int resource, long value);

// Becomes program with arguments; exits 127 when it cannot.
[[noreturn]] void ExecProgram(const std::string& program, const std::vector<std::string>& arguments);
