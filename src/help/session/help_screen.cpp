/*
 * Draws the Help screen: coloured boxes, the topic menu, the banner and syntax line, then the
 * help-use lines and the key hints on the lower box's borders. DrawStatusLine writes two hints on
 * the top border. What it writes on the bottom border depends on whether command entry is allowed.
 * With it, DrawEditorKeyLabels puts four labels there. Without it, only two labels go there, at
 * wider-spaced columns.
 */
#include "help/session/help_screen.h"

#include "console/toolkit.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/print/print_channel.h"
#include "help/session/help_use_lines.h"
#include "help/session/topic_menu.h"

namespace {

constexpr int HelpUseTop = 5;

void DrawHelpScreenFrame(const HelpSession& session) {
  const ColourScheme& c = TheColourScheme;
  FillBox(1, LowerBoxTop, 80, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, 1);
  FillBox(1, 1, 80, 4, c.syntaxMessageBackground, c.syntaxMessageBackground, 0);
  FillBox(1, HelpUseTop, 80, 11, c.helpUseTextBackground, c.helpUseTextBackground, 0);
  DrawTopicMenu();
  WriteCentred(1, c.titleForeground, c.syntaxMessageBackground, session.banner);
  WriteCentred(3, c.syntaxMessageForeground, c.syntaxMessageBackground, ContentText::SyntaxLine);
  DrawStatusLine(session);
}

}  // namespace

void DrawHelpScreen(const HelpSession& session) {
  // The frame is drawn only when OnScreen is set. Otherwise only the help-use lines below pass
  // through PrintLine.
  if (OnScreen) DrawHelpScreenFrame(session);
  const ColourScheme& c = TheColourScheme;
  // The seven lines, starting at row 5, fill rows 5 to 11, which is exactly the box's fill.
  int row = HelpUseTop;
  for (std::string_view line : HelpUseLines) {
    PrintLine(4, row++, c.helpUseTextForeground, c.helpUseTextBackground, line);
  }
}

void DrawStatusLine(const HelpSession& session) {
  const ColourScheme& c = TheColourScheme;
  WriteAt(11, LowerBoxTop, c.lowerBoxBorder, c.lowerBoxTextBackground, "ESCAPE to exit");
  WriteAt(56, LowerBoxTop, c.lowerBoxBorder, c.lowerBoxTextBackground, "F6 prints below");
  if (session.commandEntryAllowed) {
    DrawEditorKeyLabels();
    return;
  }
  WriteAt(17, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, "F2 Quick Guide");
  WriteAt(49, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, "F3 toggles Sound");
}

void DrawEditorKeyLabels() {
  const ColourScheme& c = TheColourScheme;
  WriteAt(4, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, "F1 Editor Help");
  WriteAt(22, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, "F2 Quick Guide");
  WriteAt(40, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, "F3 toggles Sound");
  WriteAt(60, LowerBoxBottom, c.lowerBoxBorder, c.lowerBoxTextBackground, "F10 enters Command");
}
