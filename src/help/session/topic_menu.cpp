/*
 * Draws one topic label in selected or normal colours, or the whole menu area with two full-block
 * side bars. Each label goes through PrintLine with the print channel set to upper-case the line
 * and drop its first character. Those settings are cleared again straight after. The hot letter is
 * written over the label in its own colour only on screen, so printed labels get the text alone.
 */
#include "help/session/topic_menu.h"

#include <string>

#include "console/console_services.h"
#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/print/print_channel.h"
#include "help/session/topic_table.h"

namespace {
constexpr std::uint8_t FullBlock = 219;
}

void DrawTopicLabel(int topic, int labelForeground, int letterForeground, int background) {
  const Topic& t = TopicOf(topic);
  ThePrintChannel.upperCaseLines = true;
  ThePrintChannel.dropFirstCharacter = true;
  PrintLine(t.menuColumn, t.menuRow, labelForeground, background, t.label);
  ThePrintChannel.upperCaseLines = false;
  ThePrintChannel.dropFirstCharacter = false;
  // Topics whose hotLetter is 0, such as Overview, keep one colour across the whole label.
  if (OnScreen && t.hotLetter != 0) {
    WriteAt(t.hotLetterColumn, t.menuRow, letterForeground, background, std::string(1, t.hotLetter));
  }
}

void ShowTopicSelected(int topic) {
  const ColourScheme& c = TheColourScheme;
  DrawTopicLabel(topic, c.helpMenuHighlight, c.helpMenuHighlight, c.helpMenuSelectionBar);
}

void ShowTopicNormal(int topic) {
  const ColourScheme& c = TheColourScheme;
  DrawTopicLabel(topic, c.helpMenuTextForeground, c.helpMenuHighlight, c.helpMenuTextBackground);
}

void DrawTopicMenu() {
  const ColourScheme& c = TheColourScheme;
  FillBox(1, MenuTopRow, 80, MenuBottomRow, c.helpMenuTextBackground, c.helpMenuTextBackground, 0);
  VerticalLine(1, MenuTopRow, MenuBottomRow, c.helpMenuTextForeground, c.helpMenuTextBackground, FullBlock);
  VerticalLine(80, MenuTopRow, MenuBottomRow, c.helpMenuTextForeground, c.helpMenuTextBackground, FullBlock);
  for (const Topic& t : TopicTable) ShowTopicNormal(t.number);
}
