/*
 * Shows the quick guide as one page of ShowPage, with topic QuickGuideTopic and bottom row 25.
 * QuickGuideOpen is set for the whole call, so a nested pager answers F2 by closing the guide
 * instead of opening a second one.
 */
#include "help/content/quick_guide_screen.h"

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/help_texts.h"
#include "help/content/pager_frame.h"
#include "help/content/show_page.h"
#include "help/print/print_channel.h"
#include "help/session/help_session.h"

PageText QuickGuidePage() { return {ContentText::QuickGuideTitle, HelpTextLines("quick_guide")}; }

void ShowQuickGuide(std::uint8_t, bool commandEntryAllowed, bool, std::string& commandLine) {
  // Starting with F2 makes ShowPage use its column-2 layout inside this window instead of drawing
  // a box of its own.
  KeyCode keyResult = Key::F2;
  std::uint8_t page = 0;
  QuickGuideOpen = true;
  const ColourScheme& c = TheColourScheme;
  // A cleared inside: row 24, below the last line, stays blank.
  if (OnScreen) OpenWindow(1, 1, 80, 25, c.popUpBoxBorder, c.popUpBoxTextBackground, 1);
  ShowPage(QuickGuidePage(), commandEntryAllowed, false, page, 0, QuickGuideTopic, 25, keyResult, commandLine);
  if (OnScreen) CloseWindow();
  QuickGuideOpen = false;
}
