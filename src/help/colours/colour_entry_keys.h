#pragma once
// What the colour editor's arrow keys and space bar do: pure steps on the
// selected entry q (1-16) and its colour, apart from any drawing.
#include <cstdint>

#include "console/key_code.h"

constexpr int EditableEntries = 16;
// Entries 1-9 are foregrounds (0-15), entries 10-16 backgrounds (0-7).
constexpr int FirstBackgroundEntry = 10;

// Entries 1-8 stand in the left column, 9-16 in the right, row by row.
constexpr int EntriesPerColumn = 8;

// Up, Down, Left and Right give the entry selected next; another key keeps q.
int MoveColourEntry(int q, KeyCode key);

// The space bar: the next colour of entry q. A black-and-white display steps
// a foreground through black, light grey, dark grey and white, and a
// background through black and light grey.
std::uint8_t StepColour(int q, std::uint8_t colour, bool colourDisplay);
