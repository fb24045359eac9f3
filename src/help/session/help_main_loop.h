#pragma once
#include "help/session/help_session.h"

// The Help session: draws the Help screen and acts on one key at a time
// until ESCAPE or Alt-X.
void HelpMainLoop(HelpSession& session);
