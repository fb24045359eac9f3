#pragma once
// The colour editor that F4 opens at the menu: the sixteen editable colours
// in two columns, each with a sample, stepped with the space bar.
#include "help/session/help_session.h"

// On RETURN the colours take effect at once, are saved for the next run and
// the Help screen is drawn again; shownTopic becomes 0 so that the main loop
// puts the bar and the brief description back. ESCAPE changes nothing.
void ColourEditor(HelpSession& session);
