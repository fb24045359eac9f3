#pragma once
// Help as the engine's front door: the Help session that twynepro runs, with
// the command line built in it handed back instead of pretended.

#include <string>

#include "command_words.h"

// Runs one Help session; helpSwitch non-empty (/H, /? or ?) turns command
// entry off. True, with the confirmed line, when the user chose to run it;
// false after the farewell.
bool RunHelpFrontDoor(const std::string& helpSwitch, std::string& commandLine);
