#pragma once
#include <string>

// After the session, on the user's own screen: a command line that is not
// blank is shown and the user asked whether it should run. Yes leaves it
// trimmed with one blank appended; no empties it. True when it is to run.
bool ConfirmCommandLine(std::string& commandLine);
