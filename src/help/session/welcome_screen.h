#pragma once
#include "help/session/help_session.h"

// The first thing the user sees of a session, before the Help screen.
void ShowWelcome(HelpSession& session);
