#pragma once
// RETURN at the menu: the extended description of a topic, or a notice that
// it has none. The Help screen comes back exactly as it was. While OnScreen
// is false it prints the description instead (print-all).
#include <string>

void ShowExtendedDescription(int topic, bool commandEntryAllowed, bool lowerBoxShown, std::string& commandLine);
