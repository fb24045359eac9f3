#include "console/console_services.h"

// The terminal's bell, once: a terminal has no speaker to play tones on.
void Beep() { BoundTerminal().Bell(); }

void Delay(int milliseconds) {
  PresentScreen();
  BoundTerminal().Pause(milliseconds * DelayFactor);
}
