/*
 * Prints one topic's brief description as its own job, after the separator from the last printed
 * topic. OnScreen is cleared so the description prints instead of drawing, and a blank line ends
 * the block.
 */
#include "help/print/print_channel.h"
#include "help/print/print_jobs.h"
#include "help/print/print_set_up.h"
#include "help/session/brief_description_box.h"
#include "help/session/topic_menu.h"

void PrintTopicBox(const HelpSession& session, int topic) {
  if (!OpenPrintChannel()) return;
  PrintChannel& channel = ThePrintChannel;
  OnScreen = false;
  SeparateFromLastPrintedTopic(topic);
  ShowTopicSelected(topic);
  ShowBriefDescription(session, topic, session.shownTopic);
  PrintLine(0, 0, 0, 0, "");
  ClosePrintChannel();
  OnScreen = true;
  channel.endsWithBlank = true;
  channel.lastPrintedTopic = static_cast<std::uint8_t>(topic);
}
