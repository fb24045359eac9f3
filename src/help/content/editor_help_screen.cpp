/*
 * Shows the editor help page through ShowPage and opens no windows when OnScreen is false. The
 * start-up call is dropped when a key is waiting, and otherwise uses a growing window. Other calls
 * open a framed window, then either the not-available notice or the syntax line above it.
 * EditorHelpOpen stays set for the whole call.
 */
#include "help/content/editor_help_screen.h"

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/help_texts.h"
#include "help/content/open_frame_window.h"
#include "help/content/pager_frame.h"
#include "help/content/show_page.h"
#include "help/print/print_channel.h"
#include "help/session/help_session.h"

namespace {

// The editor help needs the syntax line above it; it opens a two-row window
// for it when row 1 does not show it already. Returns whether it did.
bool ShowSyntaxLineAbove() {
  const ColourScheme& c = TheColourScheme;
  // When row 1 already shows the label, no window is opened, so the caller closes one window
  // fewer.
  if (ReadScreenRow(9, 15, 1) == ContentText::SyntaxLabel) return false;
  OpenWindow(1, 1, 80, 2, c.syntaxMessageBackground, c.syntaxMessageBackground, 0);
  WriteCentred(1, c.syntaxMessageForeground, c.syntaxMessageBackground, ContentText::SyntaxLine);
  return true;
}

}  // namespace

PageText EditorHelpPage() { return {ContentText::EditorHelpTitle, HelpTextLines("editor_help")}; }

void ShowEditorHelp(std::uint8_t topic, bool commandEntryAllowed, bool, std::string& commandLine) {
  if (topic == StartUpEditorHelpTopic && BoundTerminal().KeyWaiting()) return;
  KeyCode keyResult = Key::F1;
  std::uint8_t page = 0;
  bool syntaxWindowOpened = false;
  EditorHelpOpen = true;
  const ColourScheme& c = TheColourScheme;
  if (!OnScreen) {
    topic = EditorHelpTopic;
  } else if (topic == StartUpEditorHelpTopic) {
    OpenGrowingWindow(1, 3, 80, 25, c.popUpBoxBorder, c.popUpBoxTextBackground, 1);
  } else {
    OpenFrameWindow(1, 3, 80, 25, c.popUpBoxBorder, c.popUpBoxTextBackground, 1);
    // The notice replaces the syntax line only for the editor help topic itself; other topics with
    // command entry refused still get the syntax line.
    if (topic == EditorHelpTopic && !commandEntryAllowed) {
      WriteAt(ContentText::EditorNotAvailableColumn, 1, c.noticeForeground, c.noticeBackground,
              ContentText::EditorNotAvailable);
    } else {
      syntaxWindowOpened = ShowSyntaxLineAbove();
    }
    topic = EditorHelpTopic;
  }
  // Only the on-screen start-up call reaches here with its own topic; every other path has set
  // EditorHelpTopic.
  ShowPage(EditorHelpPage(), commandEntryAllowed, false, page, 0, topic, 25, keyResult, commandLine);
  if (OnScreen) {
    CloseWindow();
    if (syntaxWindowOpened) CloseWindow();
  }
  EditorHelpOpen = false;
}
