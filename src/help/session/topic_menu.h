#pragma once
// The topic menu in the middle of the Help screen: rows 12 to 18, four
// columns of labels between two full-block side bars.

// Draws one label, or prints it in upper case without its leading blank.
void DrawTopicLabel(int topic, int labelForeground, int letterForeground, int background);
void ShowTopicSelected(int topic);
void ShowTopicNormal(int topic);
// The whole menu area with every label in its normal colours.
void DrawTopicMenu();
