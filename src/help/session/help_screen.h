#pragma once
// The Help screen: banner and syntax line, help-use box, topic menu and the
// lower box with the key hints on its borders.
#include "help/session/help_session.h"

constexpr int LowerBoxTop = 19;
constexpr int LowerBoxBottom = 25;

// The whole screen; while printing, only the help-use box text.
void DrawHelpScreen(const HelpSession& session);
// The texts on the lower box's borders.
void DrawStatusLine(const HelpSession& session);
// The four function-key labels on the lower box's bottom border.
void DrawEditorKeyLabels();
