/*
 * Keeps copies of the whole screen in the toolkit's slots, numbered from 1; a slot number outside
 * 1..ScreenSlots is ignored.
 */
#include "console/toolkit_state.h"

namespace {
std::optional<Screen>* Slot(int slot) {
  if (slot < 1 || slot > ScreenSlots) return nullptr;
  return &Toolkit().slots[slot - 1];
}
}  // namespace

void SaveScreen(int slot) {
  if (auto* s = Slot(slot)) *s = TheScreen();
}

void RestoreScreen(int slot) {
  if (auto* s = Slot(slot); s && s->has_value()) TheScreen() = **s;
}

void DisposeScreen(int slot) {
  if (auto* s = Slot(slot)) s->reset();
}
