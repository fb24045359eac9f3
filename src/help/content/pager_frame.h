#pragma once
// The pieces the pagers write into a box's frame: the key-hint line on its
// bottom row and the PgUp/PgDn markers in columns 73 to 78.
#include <string>

// The topic numbers that are not menu topics: the editor help at start-up,
// the editor help, the quick guide.
constexpr int StartUpEditorHelpTopic = 0;
constexpr int EditorHelpTopic = 24;
constexpr int QuickGuideTopic = 28;

// The row where the lower box of the Help screen starts; a shorter box has
// the texts on its top border wiped.
constexpr int LowerBoxTopRow = 19;

std::string KeyHintText(bool commandEntryAllowed, bool singlePage);
void DrawKeyHintLine(int row, bool commandEntryAllowed, bool singlePage);
void DrawPageMarkers(int bottomRow, int topRow, int position, int lastPosition, bool withArrows);
// Wipes "RETURN for more" and its like from the lower box's top border.
void WipeLowerBoxLabels();
