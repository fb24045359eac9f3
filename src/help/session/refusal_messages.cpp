/*
 * Shows a box at row 12 for a refused key, with each message at its own column. SoundOn is passed
 * along.
 */
#include "help/session/refusal_messages.h"

#include <string_view>

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/session/help_session.h"

namespace {

void Refuse(int column, std::string_view message) {
  const ColourScheme& c = TheColourScheme;
  TimedMessageBox(column, 12, c.popUpBoxBorder, c.popUpBoxTextBackground, 2, 0, SoundOn, message);
}

}  // namespace

void RefuseCommandEntry() {
  Refuse(2, " To use F1/F10, restart without any parameters.  Press any key to continue. ");
}

void RefuseColours() {
  Refuse(5, " F4 can set colors only at the main menu.  Press any key to continue. ");
}

void RefusePrintAll() {
  Refuse(2, " F5 can print all topics only at the main menu.  Press any key to continue. ");
}
