/*
 * Pages through the three long texts in a window between the rows LongTextOf gives. ScrollLongText
 * draws the box once, then loops: it redraws only when the first shown line has changed, and reads
 * one key per pass. Scroll keys go through ScrolledFirstLine, and an unchanged line counts as a
 * refusal that beeps on the next pass. Printing works by switching OnScreen off, so the
 * LongTextLine calls in DrawLongTextWindow print instead of draw. ExtendedTitlePending and the
 * print channel's lastPrintedTopic decide when a printed window starts with the title again.
 */
#include "help/content/scroll_long_text.h"

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/edit_from_pager.h"
#include "help/content/editor_help_screen.h"
#include "help/content/long_texts.h"
#include "help/content/pager_frame.h"
#include "help/content/quick_guide_screen.h"
#include "help/print/print_channel.h"
#include "help/print/print_set_up.h"
#include "help/session/help_session.h"
#include "help/session/refusal_messages.h"
#include "help/session/sound_switch.h"

namespace {

// Line numbers start at 1, so this value forces the first window to be drawn.
constexpr int NoLineDrawn = 0;
constexpr int FieldPriority = 8;
constexpr int FullPage = 23;
constexpr int FieldPriorityPage = 14;
constexpr int PageDigitColumn = 8;

bool IsScrollKey(KeyCode key) {
  return key == Key::Up || key == Key::Down || key == Key::PgUp || key == Key::PgDn || key == Key::Home ||
         key == Key::End;
}

// The page a first line falls on, counted in full pages of FullPage lines: first 24 gives 2, and
// first 47 gives 3. Field Priority's first page holds only 14 lines, so first 15 there already
// gives 2.
int PageDigit(int topic, int first) {
  if (first > 115) return 6;
  if (first > 92) return 5;
  if (first > 69) return 4;
  if (first > 46) return 3;
  if (first > 23 || (topic == FieldPriority && first > 14)) return 2;
  return 1;
}

std::string ExtendedTitle(const LongText& text) {
  return std::string(text.title) + std::string(ContentText::ExtendedTitleSuffix);
}

void DrawScrollBox(const LongText& text, bool commandEntryAllowed) {
  const ColourScheme& c = TheColourScheme;
  const int frame = c.popUpBoxBorder, bg = c.popUpBoxTextBackground;
  FillBox(1, text.topRow, 80, text.bottomRow, frame, bg, 1);
  WriteCentred(text.topRow, frame, bg, text.title);
  // Only the digit at PageDigitColumn changes later; DrawLongTextWindow rewrites it for each
  // window.
  WriteAt(3, text.topRow, frame, bg,
          std::string(ContentText::PageWord) + "1" + std::string(ContentText::OfWord) + NumberText(text.pages));
  DrawKeyHintLine(text.bottomRow, commandEntryAllowed, false);
  // Field Priority's box is shorter, so the lower box's border below it stays in sight and its
  // labels must go.
  if (text.topic == FieldPriority) WipeLowerBoxLabels();
}

// Holds references to the caller's text and command line, so F10 edits reach the caller; first is
// the first shown line.
struct ScrollCall {
  const LongText& text;
  bool commandEntryAllowed;
  bool lowerBoxShown;
  std::string& commandLine;
  int first = 1;
};

// Acts on a key other than RETURN and ESCAPE; false when it is refused.
bool ActOnKey(ScrollCall& call, KeyCode key) {
  const int last = LastFirstLine(call.text);
  const int topic = call.text.topic;
  if (IsScrollKey(key)) {
    const int next = ScrolledFirstLine(topic, call.first, key);
    // An unchanged line means the window is already at that end, so the key is refused.
    if (next == call.first) return false;
    call.first = next;
    return true;
  }
  switch (key) {
    case Key::F1:
      // The editor help cannot be open beneath a long text.
      if (call.commandEntryAllowed) ShowEditorHelp(topic, true, call.lowerBoxShown, call.commandLine);
      else RefuseCommandEntry();
      return true;
    case Key::F2:
      ShowQuickGuide(topic, call.commandEntryAllowed, call.lowerBoxShown, call.commandLine);
      return true;
    case Key::F3:
      ToggleSound();
      return true;
    case Key::F4:
      RefuseColours();
      return true;
    case Key::F5:
      RefusePrintAll();
      return true;
    case Key::F6:
      // F6 counts as handled even when the channel does not open, so no beep follows.
      if (OpenPrintChannel()) {
        PrintVisibleLines(topic, call.first);
        ClosePrintChannel();
      }
      return true;
    case Key::F10:
      EditFromPager(call.text.bottomRow, call.text.topRow, call.first, last, true, call.commandEntryAllowed,
                    call.lowerBoxShown, false, call.commandLine);
      return true;
  }
  // Any other key, including function keys not listed, is refused.
  return false;
}

void PrintWholeText(const LongText& text) {
  PrintLine(0, 0, 0, 0, "");
  PrintLine(0, 0, 0, 0, ExtendedTitle(text));
  const int last = LastFirstLine(text);
  // Each pass prints one window through DrawLongTextWindow, which prints only the lines while
  // OnScreen is false.
  for (int first = 1; first <= last; first += text.visibleLines) {
    DrawLongTextWindow(text.topic, first, last);
    ThePrintChannel.lastPrintedTopic = static_cast<std::uint8_t>(text.topic);
  }
}

}  // namespace

void ScrollLongText(int topic, bool commandEntryAllowed, bool lowerBoxShown, std::string& commandLine) {
  const LongText& text = LongTextOf(topic);
  // When off screen, the whole text is printed and no key is read.
  if (!OnScreen) return PrintWholeText(text);
  // The boxes of topics 25 and 26 cover the whole screen.
  ScrollCall call{text, commandEntryAllowed, lowerBoxShown && topic == FieldPriority, commandLine};
  DrawScrollBox(text, commandEntryAllowed);
  int drawn = NoLineDrawn;
  bool beepPending = false;
  for (;;) {
    // A key that leaves first unchanged causes no redraw.
    if (call.first != drawn) {
      DrawLongTextWindow(topic, call.first, LastFirstLine(text));
      drawn = call.first;
    }
    // The beep for a refused key sounds after any redraw, just before the next key is read.
    if (beepPending) {
      beepPending = false;
      if (SoundOn) Beep();
    }
    // Flushing drops keys typed ahead, so each key acts on the window as it is now drawn.
    FlushKeyboard();
    const KeyCode key = GetKey();
    // The box is left as drawn; ShowExtendedDescription puts the Help screen back.
    if (key == Key::Return || key == Key::Escape) return;
    beepPending = !ActOnKey(call, key);
  }
}

void DrawLongTextWindow(int topic, int firstLine, int lastFirstLine) {
  const LongText& text = LongTextOf(topic);
  if (OnScreen) {
    const ColourScheme& c = TheColourScheme;
    WriteAt(PageDigitColumn, text.topRow, c.popUpBoxBorder, c.popUpBoxTextBackground,
            NumberText(PageDigit(topic, firstLine)));
    DrawPageMarkers(text.bottomRow, text.topRow, firstLine, lastFirstLine, true);
  }
  // Row topRow+1 takes firstLine, and each row below takes the next line. With topRow 1 and
  // bottomRow 25, rows 2 to 24 show lines first to first+22.
  for (int row = text.topRow + 1, n = firstLine; row < text.bottomRow; ++row, ++n) LongTextLine(topic, n, row);
}

void PrintVisibleLines(int topic, int firstLine) {
  const LongText& text = LongTextOf(topic);
  PrintChannel& channel = ThePrintChannel;
  // OnScreen must be false while printing so the drawing calls print, and it is turned back on
  // before returning.
  OnScreen = false;
  SeparateFromLastPrintedTopic(topic);
  // After another topic's print, every title is marked pending, so this text's next print starts
  // with its title.
  if (topic != channel.lastPrintedTopic) ExtendedTitlePending.fill(true);
  bool& titlePending = ExtendedTitlePending[text.titlePendingIndex];
  if (titlePending || firstLine == 1) {
    titlePending = false;
    PrintLine(0, 0, 0, 0, ExtendedTitle(text));
  }
  const int last = LastFirstLine(text);
  DrawLongTextWindow(topic, firstLine, last);
  // Only a print of the last window ends with a blank line, and the channel records that.
  channel.endsWithBlank = firstLine == last;
  if (channel.endsWithBlank) PrintLine(0, 0, 0, 0, "");
  OnScreen = true;
  channel.lastPrintedTopic = static_cast<std::uint8_t>(topic);
}

// PgUp and PgDn move by FullPage, or by FieldPriorityPage for topic 8, and clamp to 1 or last.
// With last 50, PgDn from 20 gives 43 and from 30 gives 50. For topic 8, PgUp from 20 gives 6 and
// from 10 gives 1.
int ScrolledFirstLine(int topic, int first, KeyCode key) {
  const int last = LastFirstLine(LongTextOf(topic));
  const bool fieldPriority = topic == FieldPriority;
  switch (key) {
    case Key::Up:
      return first > 1 ? first - 1 : first;
    case Key::Down:
      return first < last ? first + 1 : first;
    case Key::PgUp:
      if (first > FullPage) return first - FullPage;
      if (fieldPriority && first > FieldPriorityPage) return first - FieldPriorityPage;
      return 1;
    case Key::PgDn:
      if (!fieldPriority && first < last - FullPage) return first + FullPage;
      if (fieldPriority && first < last - FieldPriorityPage) return first + FieldPriorityPage;
      return last;
    case Key::Home:
      return 1;
    case Key::End:
      return last;
  }
  // Keys other than the scroll keys leave the line unchanged.
  return first;
}
