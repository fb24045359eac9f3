#pragma once
// The printing dialogs' colours: the pop-up box's, read at each use so that
// colours changed in the colour editor apply.
#include "help/colours/colour_scheme.h"

inline int DialogBorder() { return TheColourScheme.popUpBoxBorder; }
inline int DialogBackground() { return TheColourScheme.popUpBoxTextBackground; }
inline int DialogText() { return TheColourScheme.popUpBoxTextForeground; }
