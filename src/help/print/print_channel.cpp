/*
 * The shared print channel, and the draw-or-print flag that starts on screen.
 */
#include "help/print/print_channel.h"

PrintChannel ThePrintChannel;
bool OnScreen = true;
