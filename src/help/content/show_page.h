#pragma once
// The pager of one page: single-page extended descriptions, each page of a
// page sequence, the editor help and the quick guide. While OnScreen is
// false it prints the page instead and returns at once.
#include <cstdint>
#include <string>

#include "console/key_code.h"
#include "help/content/page_text.h"

// page 0 with count 0 is a single page; a page sequence numbers its pages
// from 1 and ShowPage returns with the new number after every page change.
// A keyResult of F1 or F2 on entry selects the editor help and quick guide
// layout (column 2, the caller's window); on return it holds the key that
// ended the page, or ESCAPE when F1 or F2 closed a screen of that kind.
// topic: the menu topic, or 0 (start-up editor help), 24 (editor help) or
// 28 (quick guide).
void ShowPage(const PageText& text, bool commandEntryAllowed, bool lowerBoxShown, std::uint8_t& page,
              std::uint8_t pageCount, std::uint8_t topic, int bottomRow, KeyCode& keyResult,
              std::string& commandLine);

// F6 in ShowPage once the print channel is open: prints the page, then an
// empty line, and notes the topic as the last one printed.
void PrintShownPage(const PageText& text, std::uint8_t topic);
