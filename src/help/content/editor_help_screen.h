#pragma once
// F1: "Entering Commands from Help", also shown once at start-up and as the
// extended description of topic 24.
#include <cstdint>
#include <string>

#include "help/content/page_text.h"

PageText EditorHelpPage();
// topic: 0 at start-up (skipped when a key is already waiting), 1 from the
// menu, 24 for topic 24 and for print-all, else the calling pager's topic.
// The lower box is covered whatever lowerBoxShown says.
void ShowEditorHelp(std::uint8_t topic, bool commandEntryAllowed, bool lowerBoxShown, std::string& commandLine);
