#pragma once
#include <string>

// The program's parameters joined by blanks. A help switch from the merge
// engine (twynepro /H) arrives this way and turns command entry off.
std::string HostCommandLine(int argc, const char* const argv[]);
