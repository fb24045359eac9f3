#include "help/session/welcome_screen.h"

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/editor_help_screen.h"
#include "help/content/pager_frame.h"

void ShowWelcome(HelpSession& session) {
  Delay(200);
  const ColourScheme& c = TheColourScheme;
  WriteAt(2, 1, c.titleForeground, c.titleBackground, ContentText::Welcome);
  // Skipped when a key is already waiting; that key is dropped by the main
  // loop before it reads its first one.
  ShowEditorHelp(StartUpEditorHelpTopic, session.commandEntryAllowed, false, session.commandLine);
}
