#pragma once
// F3: switches the sound and says so in a short-lived box.
void ToggleSound();
