#pragma once
// F2: the "Quick Reference Guide", every option of the merge command with
// its syntax and a few words of meaning.
#include <cstdint>
#include <string>

#include "help/content/page_text.h"

PageText QuickGuidePage();
// Only commandEntryAllowed and commandLine are used; the others are the
// caller's, as for the editor help.
void ShowQuickGuide(std::uint8_t topic, bool commandEntryAllowed, bool lowerBoxShown, std::string& commandLine);
