#pragma once
// The pieces the pagers write into a box's frame: the key-hint line on its
// bottom row and the PgUp/PgDn markers in columns 73 to 78.
#include <string>

// The topic numbers that are not menu topics: the editor help at start-up,
// the editor help, the quick guide.
constexpr int StartUpEditorHelpTopic = 0;
constexpr int EditorHelpTopic = 24;
constexpr int QuickGuideTopic = 28;

std::string KeyHintText(bool commandEntryAllowed, bool singlePage);
void DrawKeyHintLine(int row, bool commandEntryAllowed, bool singlePage);
void DrawPageMarkers(int bottomRow, int topRow, int position, int lastPosition, bool withArrows);
// Wipes "RETURN for more" and its like from the lower box's top border,
// which stays in sight below a shorter box.
void WipeLowerBoxLabels();
