#include "help/session/help_main_loop.h"

#include "console/console_services.h"
#include "console/toolkit.h"
#include "help/colours/colour_editor.h"
#include "help/colours/colour_scheme.h"
#include "help/content/editor_help_screen.h"
#include "help/content/quick_guide_screen.h"
#include "help/content/show_extended_description.h"
#include "help/editor/command_line_editor.h"
#include "help/print/print_jobs.h"
#include "help/session/brief_description_box.h"
#include "help/session/help_screen.h"
#include "help/session/menu_moves.h"
#include "help/session/refusal_messages.h"
#include "help/session/sound_switch.h"
#include "help/session/topic_menu.h"
#include "help/session/welcome_screen.h"

namespace {

struct MoveKey {
  KeyCode key;
  MenuMove move;
};

constexpr MoveKey MoveKeys[] = {
    {Key::Up, MenuMove::PreviousInMenuOrder},
    {Key::Down, MenuMove::NextInMenuOrder},
    {Key::Space, MenuMove::NextInRowOrder},
    {Key::Tab, MenuMove::NextInRowOrder},
    {Key::Right, MenuMove::NextInRowOrder},
    {Key::Backspace, MenuMove::PreviousInRowOrder},
    {Key::ShiftTab, MenuMove::PreviousInRowOrder},
    {Key::Left, MenuMove::PreviousInRowOrder},
    {Key::PgUp, MenuMove::PreviousColumn},
    {Key::PgDn, MenuMove::NextColumn},
    {Key::Home, MenuMove::First},
    {Key::End, MenuMove::Last},
};

using KeyAction = void (*)(HelpSession&);

struct ActionKey {
  KeyCode key;
  KeyAction action;
};

// The bar stays where it is; the next pass puts back only the mark on the
// lower box's top border, which the editor's redrawn frame wiped.
void CommandLineKey(HelpSession& session) {
  if (!session.commandEntryAllowed) return RefuseCommandEntry();
  EditCommandLine(true, session.commandLine);
  DrawStatusLine(session);
  session.shownTopic = 0;
}

// The editor help, like the editor, is for sessions that may build a command.
void EditorHelpKey(HelpSession& session) {
  if (session.commandEntryAllowed) {
    ShowEditorHelp(1, true, true, session.commandLine);
  } else {
    RefuseCommandEntry();
  }
}

void QuickGuideKey(HelpSession& session) {
  ShowQuickGuide(session.currentTopic, session.commandEntryAllowed, true, session.commandLine);
}

void ExtendedDescriptionKey(HelpSession& session) {
  ShowExtendedDescription(session.currentTopic, session.commandEntryAllowed, true, session.commandLine);
}

void SoundKey(HelpSession&) { ToggleSound(); }

void LeaveKey(HelpSession& session) { session.lastKeyCode = Key::Escape; }

void PrintBoxKey(HelpSession& session) { PrintTopicBox(session, session.currentTopic); }

void PrintAllKey(HelpSession& session) { PrintAllTopics(session); }

constexpr ActionKey ActionKeys[] = {
    {Key::F1, EditorHelpKey},
    {Key::F2, QuickGuideKey},
    {Key::F3, SoundKey},
    {Key::F4, ColourEditor},
    {Key::F5, PrintAllKey},
    {Key::F6, PrintBoxKey},
    {Key::F10, CommandLineKey},
    {Key::Return, ExtendedDescriptionKey},
    {Key::Escape, LeaveKey},
    {Key::AltX, LeaveKey},
};

// The bar leaves the old topic at once; the new one gets it on the next pass.
void SelectTopic(HelpSession& session, int topic) {
  ShowTopicNormal(session.currentTopic);
  session.currentTopic = static_cast<std::uint8_t>(topic);
}

void Move(HelpSession& session, MenuMove move) {
  if (const auto topic = MoveFrom(session.currentTopic, move)) {
    SelectTopic(session, *topic);
  } else {
    session.beepPending = true;
  }
}

void ActOnKey(HelpSession& session) {
  const KeyCode key = session.lastKeyCode;
  for (const MoveKey& m : MoveKeys) {
    if (m.key == key) return Move(session, m.move);
  }
  if (const int topic = TopicOfHotKey(key)) {
    if (topic != session.currentTopic) SelectTopic(session, topic);
    return;
  }
  for (const ActionKey& a : ActionKeys) {
    if (a.key == key) return a.action(session);
  }
  session.beepPending = true;
}

void BeepIfPending(HelpSession& session) {
  if (!session.beepPending) return;
  session.beepPending = false;
  if (SoundOn) Beep();
}

// Puts the bar and the description on the current topic. After the
// command-line editor the bar is where it was, and only the box's border
// mark needs putting back.
void FollowBar(HelpSession& session) {
  if (session.currentTopic != session.shownTopic) {
    if (session.lastKeyCode != Key::F10) ShowTopicSelected(session.currentTopic);
    ShowBriefDescription(session, session.currentTopic, session.shownTopic);
  }
  session.shownTopic = session.currentTopic;
}

}  // namespace

void HelpMainLoop(HelpSession& session) {
  ApplyColourScheme();
  StartSession(session);
  ShowWelcome(session);
  DrawHelpScreen(session);
  do {
    BeepIfPending(session);
    FollowBar(session);
    FlushKeyboard();
    session.lastKeyCode = GetKey();
    ActOnKey(session);
  } while (session.lastKeyCode != Key::Escape);
}
