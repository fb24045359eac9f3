#pragma once
// Whether the screen is shown in colour: the terminal has at least 8 colours
// and the user has not asked for none through NO_COLOR (set and not empty).
bool ColourDisplayWanted(int terminalColours, const char* noColour);
