#include "help/content/edit_from_pager.h"

#include "help/session/refusal_messages.h"

void EditFromPager(int, int, int, int, bool, bool commandEntryAllowed, bool, bool, std::string&) {
  if (!commandEntryAllowed) {
    RefuseCommandEntry();
    return;
  }
  // The command-line editor goes here: the markers and the hint line make
  // way for it, and come back when it ends.
}
