/*
 * Prints the whole manual by running the help screens again with OnScreen false, so their
 * PrintLine calls go to the print output instead of the screen. After a notice that only Return
 * continues and a choice of ordering, it opens the channel and prints a header made from the help
 * screen, then the quick guide, then every topic. Choice 1 pairs each topic's brief and extended
 * descriptions. Choice 2 prints all brief descriptions first and then all extended ones.
 * dropFirstCharacter is set only around screens whose lines start with a blank column.
 */
#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/content/content_texts.h"
#include "help/content/pager_frame.h"
#include "help/content/quick_guide_screen.h"
#include "help/content/show_extended_description.h"
#include "help/print/print_channel.h"
#include "help/print/print_jobs.h"
#include "help/print/print_set_up.h"
#include "help/print/print_set_up_texts.h"
#include "help/session/brief_description_box.h"
#include "help/session/help_screen.h"
#include "help/session/topic_menu.h"
#include "help/session/topic_table.h"

namespace {

// Its extended description is the editor help, whose lines begin with a
// blank column.
constexpr int CommandLineEdit = EditorHelpTopic;
constexpr int SyntaxWidth = 74;

void PrintEmptyLine() { PrintLine(0, 0, 0, 0, ""); }

// The caller closes the window after reading its key.
template <std::size_t N>
void OpenNotice(int x2, int firstRow, const std::array<std::string_view, N>& lines) {
  const ColourScheme& c = TheColourScheme;
  OpenWindow(14, 9, x2, 17, c.popUpBoxBorder, c.popUpBoxTextBackground, 2);
  int row = firstRow;
  for (std::string_view line : lines) WriteAt(17, row++, c.popUpBoxTextForeground, c.popUpBoxTextBackground, line);
}

// Only Return continues; any other key, Escape included, cancels the whole job.
bool AskToContinue() {
  const auto& notice = PrintTexts::PrintAllNotice;
  OpenNotice(66, 11, std::array<std::string_view, 3>{notice[0], notice[1], notice[2]});
  const ColourScheme& c = TheColourScheme;
  WriteAt(17, 15, c.popUpBoxTextForeground, c.popUpBoxTextBackground, notice[3]);
  const KeyCode key = GetKey();
  CloseWindow();
  return key == Key::Return;
}

// 1 or 2, or ESCAPE.
KeyCode AskOrganisation() {
  // The window stays open while the key is read and is closed whatever the answer.
  OpenNotice(67, 11, PrintTexts::OrganisationQuestion);
  const KeyCode key = ReadValidKey(KeysOf("12"), false, SoundOn);
  CloseWindow();
  return key;
}

void PrintHeader(const HelpSession& session) {
  // The leading blank line is skipped when endsWithBlank says the output already ends with one.
  if (!ThePrintChannel.endsWithBlank) PrintEmptyLine();
  PrintLine(0, 0, 0, 0, ContentText::Welcome);
  PrintEmptyLine();
  PrintLine(0, 0, 0, 0, PrintTexts::InstructionsHeading);
  // With OnScreen false the help screen's drawing goes through PrintLine, so this prints it.
  DrawHelpScreen(session);
  PrintEmptyLine();
  PrintLine(0, 0, 0, 0, CentreText(ContentText::SyntaxLine, SyntaxWidth, ' '));
}

void PrintExtendedDescription(HelpSession& session, int topic) {
  PrintChannel& channel = ThePrintChannel;
  // The flag is cleared again after the topic, so only this topic's lines lose their first column.
  if (topic == CommandLineEdit) channel.dropFirstCharacter = true;
  ShowExtendedDescription(topic, session.commandEntryAllowed, false, session.commandLine);
  // SeparateFromLastPrintedTopic compares against this value and adds a blank line only before a
  // different topic.
  channel.lastPrintedTopic = static_cast<std::uint8_t>(topic);
  channel.dropFirstCharacter = false;
}

void PrintTopics(HelpSession& session, bool grouped) {
  PrintChannel& channel = ThePrintChannel;
  for (int topic = FirstTopic; topic <= LastTopic; ++topic) {
    // No blank line is added at the top of a fresh page, where lineCount is 0.
    if (channel.lineCount > 0) PrintEmptyLine();
    ShowTopicSelected(topic);
    ShowBriefDescription(session, topic, topic);
    // In grouped order this first pass prints only the brief descriptions; the extended ones
    // follow in the second loop.
    if (grouped) continue;
    PrintExtendedDescription(session, topic);
  }
  if (!grouped) return;
  for (int topic = FirstTopic; topic <= LastTopic; ++topic) PrintExtendedDescription(session, topic);
}

// A file gets its last form feed when Help ends.
void EjectLastPage() {
  PrintChannel& channel = ThePrintChannel;
  // Only a printer with a partly printed page and no failed write is asked; Escape skips the form
  // feed.
  if (channel.linesPerPage > 0 && channel.lineCount > 0 && channel.destination == PrintDestination::Printer &&
      !channel.outputFailed && AskEjectPage()) {
    channel.lineCount = 0;
    WriteFormFeed();
  }
}

}  // namespace

void PrintAllTopics(HelpSession& session) {
  if (!AskToContinue()) return;
  const KeyCode organisation = AskOrganisation();
  if (organisation == Key::Escape || !OpenPrintChannel()) return;
  PrintChannel& channel = ThePrintChannel;
  channel.lastPrintedTopic = 0;
  // From here on every screen prints instead of drawing, until OnScreen is set back at the end.
  OnScreen = false;
  PrintHeader(session);
  channel.endsWithBlank = false;
  // The quick guide's lines also start with a blank column, which PrintLine drops.
  channel.dropFirstCharacter = true;
  ShowQuickGuide(QuickGuideTopic, session.commandEntryAllowed, false, session.commandLine);
  channel.dropFirstCharacter = false;
  PrintTopics(session, organisation == '2');
  // OnScreen is reset only on this path; the early returns above happen while it is still true.
  EjectLastPage();
  ClosePrintChannel();
  OnScreen = true;
}
