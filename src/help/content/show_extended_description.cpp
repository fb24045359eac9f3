/*
 * Shows a menu topic's extended description in the form its DescriptionForm names: one page, a
 * page sequence sharing one box, a scrolled long text, the editor help, or a notice that there is
 * none. On screen, the whole Help screen is saved to a slot first, then restored and disposed at
 * the end, so each form may draw freely over it. Off screen nothing is saved, and the forms print
 * instead.
 */
#include "help/content/show_extended_description.h"

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/editor_help_screen.h"
#include "help/content/extended_descriptions.h"
#include "help/content/pager_frame.h"
#include "help/content/scroll_long_text.h"
#include "help/content/show_page.h"
#include "help/print/print_channel.h"
#include "help/session/help_screen.h"
#include "help/session/help_session.h"

namespace {

// Slot 2 holds the Help screen while a description covers it.
constexpr int HelpScreenSlot = 2;
constexpr int Overview = 1;
constexpr int FirstTopicWithoutSyntaxLine = 25;

void BlankRow(int y) {
  const int bg = TheColourScheme.syntaxMessageBackground;
  // Paints columns 4 to 78 of the row in the syntax background, using it as both colours.
  HorizontalLine(4, 78, y, bg, bg, 0);
}

void ShowSyntaxRow(int topic) {
  // Row 1 is always blanked first, so topics 25 and above leave it empty instead of keeping an
  // earlier syntax line.
  BlankRow(1);
  const ColourScheme& c = TheColourScheme;
  if (topic < FirstTopicWithoutSyntaxLine) {
    WriteCentred(1, c.syntaxMessageForeground, c.syntaxMessageBackground, ContentText::SyntaxLine);
  }
}

void ShowNoDescription() {
  const ColourScheme& c = TheColourScheme;
  BlankRow(3);
  WriteCentred(3, c.titleBackground, c.noticeBackground, ContentText::NoDescription);
  DrawBox(1, LowerBoxTop, 80, 25, c.lowerBoxBorder, c.lowerBoxTextBackground, 1);
  WriteCentred(25, c.lowerBoxBorder, c.lowerBoxTextBackground, ContentText::PressAnyKey);
  if (SoundOn) Beep();
  // Keys typed ahead are dropped, so the notice waits for a fresh key; that key is discarded.
  FlushKeyboard();
  GetKey();
}

void ShowSinglePage(int topic, const ExtendedDescription& d, bool commandEntryAllowed, bool lowerBoxShown,
                    std::string& commandLine) {
  std::uint8_t page = 0;
  // Page 0 with count 0 makes a single page, and keyResult 0 chooses the normal boxed layout.
  KeyCode keyResult = 0;
  // Overview's box reaches row 25, over the lower box.
  ShowPage(DescriptionPageText(d, 1), commandEntryAllowed, lowerBoxShown && topic != Overview, page, 0,
           static_cast<std::uint8_t>(topic), d.bottomRow, keyResult, commandLine);
}

// The pages share one box; each page change returns here with the new page.
void ShowPageSequence(int topic, const ExtendedDescription& d, bool commandEntryAllowed, bool lowerBoxShown,
                      std::string& commandLine) {
  const ColourScheme& c = TheColourScheme;
  std::uint8_t page = 1;
  const auto count = static_cast<std::uint8_t>(d.pageCount);
  KeyCode keyResult = 0;
  // The box is drawn once here; for every later page, ShowPage only rewrites the title row and
  // markers.
  if (OnScreen) FillBox(1, 3, 80, d.bottomRow, c.popUpBoxBorder, c.popUpBoxTextBackground, 1);
  for (;;) {
    ShowPage(DescriptionPageText(d, page), commandEntryAllowed, lowerBoxShown, page, count,
             static_cast<std::uint8_t>(topic), d.bottomRow, keyResult, commandLine);
    if (OnScreen) {
      // On screen, ShowPage returns after each page change with page already updated, and the loop
      // shows the new page until ESCAPE or RETURN.
      if (keyResult == Key::Escape || keyResult == Key::Return) return;
      continue;
    }
    // Off screen, each call prints one page, with a blank line between pages but none after the
    // last. With a count of 3, that is page 1, blank, page 2, blank, page 3.
    ++page;
    ThePrintChannel.lastPrintedTopic = static_cast<std::uint8_t>(topic);
    if (page > count) return;
    PrintLine(0, 0, 0, 0, "");
  }
}

}  // namespace

void ShowExtendedDescription(int topic, bool commandEntryAllowed, bool lowerBoxShown, std::string& commandLine) {
  const ExtendedDescription& d = ExtendedDescriptionOf(topic);
  if (OnScreen) {
    SaveScreen(HelpScreenSlot);
    // The syntax row is drawn only when there is a description to go under it.
    if (d.form != DescriptionForm::None) ShowSyntaxRow(topic);
  }
  switch (d.form) {
    case DescriptionForm::SinglePage:
      ShowSinglePage(topic, d, commandEntryAllowed, lowerBoxShown, commandLine);
      break;
    case DescriptionForm::PageSequence:
      ShowPageSequence(topic, d, commandEntryAllowed, lowerBoxShown, commandLine);
      break;
    case DescriptionForm::LongText:
      ScrollLongText(topic, commandEntryAllowed, lowerBoxShown, commandLine);
      break;
    case DescriptionForm::EditorHelp:
      // The editor help is always shown under EditorHelpTopic, not the menu topic.
      ShowEditorHelp(EditorHelpTopic, commandEntryAllowed, lowerBoxShown, commandLine);
      break;
    case DescriptionForm::None:
      if (OnScreen) ShowNoDescription();
      break;
  }
  if (OnScreen) {
    RestoreScreen(HelpScreenSlot);
    // Disposing after restoring frees the slot for the next description.
    DisposeScreen(HelpScreenSlot);
  }
}
