/*
 * Runs one page in a box: ShowPage draws it, then reads keys until the page ends, or prints the
 * page when OnScreen is false. PageCall bundles the arguments with references to page, keyResult
 * and commandLine, so page turns, the ending key and command-line edits reach the caller. The
 * flags EditorHelpOpen and QuickGuideOpen make F1 and F2 close an open screen of that kind rather
 * than open a second. A page sequence relies on its caller to draw the box once and to call again
 * after each page change.
 */
#include "help/content/show_page.h"

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/edit_from_pager.h"
#include "help/content/editor_help_screen.h"
#include "help/content/pager_frame.h"
#include "help/content/pager_keys.h"
#include "help/content/quick_guide_screen.h"
#include "help/print/print_channel.h"
#include "help/print/print_set_up.h"
#include "help/session/help_screen.h"
#include "help/session/help_session.h"
#include "help/session/refusal_messages.h"
#include "help/session/sound_switch.h"

namespace {

// The loop's first pass sees a page change from this value, so the key-hint line is drawn on
// entry.
constexpr std::uint8_t NoPageShown = 255;

// The arguments of one ShowPage call, and what it works out from them.
struct PageCall {
  const PageText& text;
  bool commandEntryAllowed;
  bool lowerBoxShown;
  std::uint8_t& page;
  std::uint8_t pageCount;
  std::uint8_t topic;
  int bottomRow;
  KeyCode& keyResult;
  std::string& commandLine;
  int titleRow = LineOf(text, 22).empty() ? 3 : 1;
  bool singlePage = page == 0;
};

bool EditorHelpOrQuickGuide(int topic) {
  return topic == StartUpEditorHelpTopic || topic == EditorHelpTopic || topic == QuickGuideTopic;
}

// Line 1 always, the others only when they hold something.
void WriteLines(const PageText& text, int column, int titleRow) {
  const ColourScheme& c = TheColourScheme;
  for (int i = 1; i <= MaxPageLines; ++i) {
    const std::string_view line = LineOf(text, i);
    if (i == 1 || !line.empty()) {
      PrintLine(column, titleRow + i, c.popUpBoxTextForeground, c.popUpBoxTextBackground, line);
    }
  }
}

void PrintPage(const PageText& text, std::uint8_t topic) {
  SeparateFromLastPrintedTopic(topic);
  std::string title(text.title);
  // Printed titles differ by kind: the quick guide's is upper-cased, and both it and the editor
  // help get a leading blank. Every other title gets ExtendedTitleSuffix instead.
  if (topic == QuickGuideTopic) title = UpperCase(title);
  title = EditorHelpOrQuickGuide(topic) ? " " + title : title + std::string(ContentText::ExtendedTitleSuffix);
  PrintLine(0, 0, 0, 0, title);
  WriteLines(text, 0, 0);
}

void DrawPage(const PageCall& call) {
  const ColourScheme& c = TheColourScheme;
  const int frame = c.popUpBoxBorder, bg = c.popUpBoxTextBackground;
  // A box ending above LowerBoxTop leaves the lower box's border in sight, so its labels are
  // wiped.
  if (call.bottomRow < LowerBoxTop) WipeLowerBoxLabels();
  int column = 3;
  if (call.keyResult == Key::F1 || call.keyResult == Key::F2) {
    column = 2;  // the editor help or quick guide has opened its window
  } else if (!call.singlePage) {
    // The caller drew the box once; only the previous page's title goes.
    HorizontalLine(15, 71, call.titleRow, frame, bg, 1);
    WriteAt(3, call.titleRow, frame, bg,
            std::string(ContentText::PageWord) + NumberText(call.page) + std::string(ContentText::OfWord) +
                NumberText(call.pageCount));
    DrawPageMarkers(call.bottomRow, call.titleRow, call.page, call.pageCount, false);
  } else {
    // A single page draws a fresh box over its whole height, frame included.
    FillBox(1, call.titleRow, 80, call.bottomRow, frame, bg, 1);
  }
  WriteCentred(call.titleRow, frame, bg, call.text.title);
  WriteLines(call.text, column, call.titleRow);
}

// The start-up editor help shows its own hint on row 25 instead of the key-hint line, and it is
// drawn on every pass of the loop.
void DrawStartUpHint(bool commandEntryAllowed) {
  using namespace ContentText;
  const ColourScheme& c = TheColourScheme;
  if (commandEntryAllowed) {
    WriteAt(StartUpHintColumn, 25, c.popUpBoxBorder, c.popUpBoxTextBackground, StartUpHint);
  } else {
    WriteAt(StartUpHintDisabledColumn, 25, c.popUpBoxBorder, c.popUpBoxTextBackground,
            std::string(StartUpHintDisabled) + "\xC4\xC4\xC4" + std::string(StartUpHintRest));
  }
}

// Moves to another page of a sequence, or asks for a beep.
void TurnPage(PageCall& call, bool& beepPending) {
  const std::uint8_t last = call.pageCount;
  std::uint8_t& page = call.page;
  const KeyCode key = call.keyResult;
  // A page key is refused at the end it points to: on page 1 of 3, PgUp and Home beep, while End
  // moves to 3.
  if (key == Key::PgUp && page > 1) --page;
  else if (key == Key::PgDn && page < last) ++page;
  else if (key == Key::Home && page > 1) page = 1;
  else if (key == Key::End && page < last) page = last;
  else beepPending = true;
}

void ActOnKey(PageCall& call, bool& beepPending) {
  switch (call.keyResult) {
    case Key::Return:
    case Key::Escape:
      return;
    case Key::F1:
      // If the editor help is already open, F1 sets ESCAPE, which ends this page and returns to
      // that open screen.
      if (!call.commandEntryAllowed) RefuseCommandEntry();
      else if (EditorHelpOpen) call.keyResult = Key::Escape;
      else ShowEditorHelp(call.topic, call.commandEntryAllowed, call.lowerBoxShown, call.commandLine);
      return;
    case Key::F2:
      if (QuickGuideOpen) call.keyResult = Key::Escape;
      else ShowQuickGuide(call.topic, call.commandEntryAllowed, call.lowerBoxShown, call.commandLine);
      return;
    case Key::F3:
      // F3 to F5 act or show their own refusal, without a beep.
      return ToggleSound();
    case Key::F4:
      return RefuseColours();
    case Key::F5:
      return RefusePrintAll();
    case Key::F6:
      if (OpenPrintChannel()) {
        PrintShownPage(call.text, call.topic);
        ClosePrintChannel();
      }
      return;
    case Key::F10:
      return EditFromPager(call.bottomRow, call.titleRow, call.page, call.pageCount, false, call.commandEntryAllowed,
                           call.lowerBoxShown, call.singlePage, call.commandLine);
    case Key::PgUp:
    case Key::PgDn:
    case Key::Home:
    case Key::End:
      // On a single page, page keys beep like any unknown key. Yet StaysOnPage then ends the page
      // on any key that is not a function key, so the pending beep never sounds.
      if (!call.singlePage) return TurnPage(call, beepPending);
      break;
  }
  beepPending = true;
}

// A single page ends on any key but the function keys; a sequence only on
// ESCAPE, RETURN or a page change.
bool StaysOnPage(const PageCall& call, std::uint8_t shownPage) {
  const KeyCode key = call.keyResult;
  // A changed page also ends the call, so the caller draws the new page.
  if (key == Key::Escape || key == Key::Return || call.page != shownPage) return false;
  // A sequence stays on any other key, refused ones included, so their beeps sound on the next
  // pass.
  return IsPagerFunctionKey(key) || !call.singlePage;
}

void RunKeyLoop(PageCall& call) {
  bool beepPending = false;
  std::uint8_t shownPage = NoPageShown;
  do {
    if (call.topic == StartUpEditorHelpTopic) {
      DrawStartUpHint(call.commandEntryAllowed);
    } else if (call.page != shownPage) {
      DrawKeyHintLine(call.bottomRow, call.commandEntryAllowed, call.singlePage);
    }
    if (beepPending) {
      beepPending = false;
      if (SoundOn) Beep();
    }
    // The page is recorded before the key is acted on, so StaysOnPage can tell that a turn
    // happened.
    shownPage = call.page;
    FlushKeyboard();
    call.keyResult = GetKey();
    ActOnKey(call, beepPending);
  } while (StaysOnPage(call, shownPage));
}

}  // namespace

void ShowPage(const PageText& text, bool commandEntryAllowed, bool lowerBoxShown, std::uint8_t& page,
              std::uint8_t pageCount, std::uint8_t topic, int bottomRow, KeyCode& keyResult,
              std::string& commandLine) {
  // When printing, nothing is drawn or read, and page and keyResult are left as they were.
  if (!OnScreen) return PrintPage(text, topic);
  PageCall call{text, commandEntryAllowed, lowerBoxShown, page, pageCount, topic, bottomRow, keyResult, commandLine};
  DrawPage(call);
  RunKeyLoop(call);
}

void PrintShownPage(const PageText& text, std::uint8_t topic) {
  PrintChannel& channel = ThePrintChannel;
  OnScreen = false;
  // The flag is set only for the editor help and the quick guide, and it is cleared again before
  // returning.
  if (EditorHelpOrQuickGuide(topic)) channel.dropFirstCharacter = true;
  PrintPage(text, topic);
  // A blank line always follows, and the channel records it.
  channel.endsWithBlank = true;
  PrintLine(0, 0, 0, 0, "");
  OnScreen = true;
  channel.lastPrintedTopic = topic;
  channel.dropFirstCharacter = false;
}
