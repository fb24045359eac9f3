#pragma once
// F10 inside either pager: the command-line editor over the pager's box.
#include <string>

void EditFromPager(int bottomRow, int topRow, int position, int lastPosition, bool withArrows,
                   bool commandEntryAllowed, bool lowerBoxShown, bool singlePage, std::string& commandLine);
