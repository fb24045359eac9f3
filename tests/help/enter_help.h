#pragma once
// Every twynepro session opens on the welcome line and the start-up editor
// help page; a key leads into Help, whose screen then shows the text.
#include <string_view>

#include "tmux_session.h"

inline bool EnterHelp(const TmuxSession& tmux, std::string_view text = "F10 enters Command") {
  if (!WaitForText(tmux, "any other key enters Help")) return false;
  SendKeys(tmux, {"Space"});
  return WaitForText(tmux, text);
}
