#include "help/session/welcome_screen.h"

// The welcome line and the start-up editor help page come with the editor
// help screen; until then the session opens straight on the Help screen.
void ShowWelcome(HelpSession&) {}
