/*
 * Flips SoundOn and shows the new state in a box, passing SoundOn as it is after the flip.
 */
#include "help/session/sound_switch.h"

#include "console/console_services.h"
#include "help/colours/colour_scheme.h"
#include "help/session/help_session.h"

void ToggleSound() {
  SoundOn = !SoundOn;
  const ColourScheme& c = TheColourScheme;
  TimedMessageBox(35, 12, c.popUpBoxBorder, c.popUpBoxTextBackground, 2, 700, SoundOn,
                  SoundOn ? " Beep on " : " Beep off ");
}
