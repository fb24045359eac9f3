/*
 * Sets the session record, the program-wide switches and the print state to their starting values.
 */
#include "help/session/help_session.h"

#include "help/print/print_channel.h"

bool SoundOn = true;
bool EditorHelpOpen = false;
bool QuickGuideOpen = false;
std::array<bool, 3> ExtendedTitlePending{true, true, true};

void StartSession(HelpSession& session) {
  session.lastKeyCode = 0;
  session.currentTopic = 1;
  // Because 0 differs from currentTopic 1, the main loop's first pass draws the bar and the first
  // description.
  session.shownTopic = 0;
  session.beepPending = false;
  SoundOn = true;
  OnScreen = true;
  EditorHelpOpen = false;
  QuickGuideOpen = false;
  // Each long text's next printed page starts with its title again.
  ExtendedTitlePending.fill(true);
  // The destination and output name last for the whole run.
  PrintChannel& channel = ThePrintChannel;
  channel.lineCount = -1;
  channel.linesPerPage = 0;
  channel.lastPrintedTopic = 0;
  channel.endsWithBlank = false;
  channel.upperCaseLines = false;
  channel.dropFirstCharacter = false;
}
