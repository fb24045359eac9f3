#pragma once
// The Help entry: one Help session on the alternate screen, then the user's
// own screen back and the built command line confirmed or the farewell.
#include <string>
#include <string_view>

// On return the command line holds the confirmed line and one blank. When
// nothing is left to run it ends the program with exit code 0 instead.
void RunHelp(std::string_view banner, std::string& commandLine);

// RunHelp up to its ending: true when the command line goes back to the host.
bool RunHelpSession(std::string_view banner, std::string& commandLine);
// The line the program ends with when nothing was built or confirmed.
void WriteFarewell();
