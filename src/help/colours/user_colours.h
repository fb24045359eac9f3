#pragma once
// The user's own copy of the settings block, for a program file that the
// user may not replace (an installed program): the block's 43 bytes in
// $XDG_CONFIG_HOME/twynepro/colours, or ~/.config/twynepro/colours.
#include <string>

#include "help/colours/colour_scheme.h"

// Empty when neither XDG_CONFIG_HOME nor HOME names a place.
std::string UserColoursPath();
bool UserColoursExist();
// Writes the block from memory, through a new file renamed into place.
// Returns 0 or an errno value.
int SaveUserColours();
// Every colour within its range and the first-run copy done.
bool ValidSettingsBlock(const SettingsBlock& block);
// At start-up, after the first-run copy: a valid user copy's saved colours
// take the place of the program's; a missing or damaged one changes nothing.
void LoadUserColours();
