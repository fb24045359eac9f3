#pragma once
// The factory colour scheme, entries 1-21 in the order of ColourScheme.
#include "help/colours/colour_scheme.h"

inline constexpr ColourTable FactoryColours{
    7,   // popUpBoxTextForeground
    15,  // popUpBoxBorder
    14,  // lowerBoxTextForeground
    4,   // lowerBoxBorder
    15,  // syntaxMessageForeground
    7,   // helpUseTextForeground
    7,   // helpMenuTextForeground
    15,  // helpMenuHighlight
    15,  // editorTextForeground
    4,   // editorTextBackground
    1,   // popUpBoxTextBackground
    0,   // lowerBoxTextBackground
    0,   // syntaxMessageBackground
    0,   // helpUseTextBackground
    1,   // helpMenuTextBackground
    4,   // helpMenuSelectionBar
    0,   // titleBackground
    1,   // reservedColour
    4,   // noticeBackground
    14,  // titleForeground
    15,  // noticeForeground
};
