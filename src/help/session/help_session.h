#pragma once
// What the screens of one Help session share: the session record, owned by
// the main loop and passed by reference, and the program-wide switches.
#include <array>
#include <cstdint>
#include <string>

#include "console/key_code.h"

struct HelpSession {
  bool beepPending = false;  // a key was refused: beep before the next read
  KeyCode lastKeyCode = 0;   // the session ends when it is ESCAPE
  std::uint8_t currentTopic = 1;  // under the bar
  std::uint8_t shownTopic = 0;    // whose description is shown; 0 = none
  std::string banner;
  std::string& commandLine;  // the host's; edited in place
  bool commandEntryAllowed = true;
};

extern bool SoundOn;
extern bool EditorHelpOpen;
extern bool QuickGuideOpen;
// One for each long text: its next printed page starts with its title.
extern std::array<bool, 3> ExtendedTitlePending;

// The start values of the session, the switches and the print state.
void StartSession(HelpSession& session);
