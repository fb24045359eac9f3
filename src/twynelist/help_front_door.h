#pragma once
// Help as the engine's front door: the Help session that twynepro runs, with
// the command line built in it handed back instead of pretended.

#include <string>
#include <string_view>
#include <vector>

// Runs one Help session; helpSwitch non-empty (/H, /? or ?) turns command
// entry off. True, with the confirmed line, when the user chose to run it;
// false after the farewell.
bool RunHelpFrontDoor(const std::string& helpSwitch, std::string& commandLine);

// The words of a line built in Help, as the parameters of a command line:
// blanks and tabs part them, as a shell would.
std::vector<std::string> SplitCommandLine(std::string_view line);
