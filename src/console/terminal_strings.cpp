/*
 * Wraps the curses terminfo calls. LoadDescription sets the current description, and every later
 * capability read and FillIn works on it until ReleaseDescription frees it. Absent strings come
 * back empty, and filled-in strings lose their padding delays.
 */
#include "console/terminal_strings.h"

#include <term.h>

bool LoadDescription(const char* termName) {
  int status = 0;
  // Both conditions must hold: setupterm returns 0 on success, and a status of 1 means the
  // description was found.
  return setupterm(termName, -1, &status) == 0 && status == 1;
}

void ReleaseDescription() {
  del_curterm(cur_term);
  cur_term = nullptr;
}

std::string DescriptionString(const char* name) {
  char* value = tigetstr(name);
  // tigetstr gives null for an absent capability and (char*)-1 for a name that is not a string
  // capability; both read as empty.
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? std::string() : std::string(value);
}

bool DescriptionFlag(const char* name) { return tigetflag(name) > 0; }

int DescriptionNumber(const char* name) { return tigetnum(name); }

std::string WithoutPadding(const std::string& capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    // A "$<" with a closing '>' is skipped through that '>', and the loop's ++i then steps past
    // it, so "\E[H$<5>" becomes "\E[H". A "$<" with no '>' after it is copied as text.
    if (capability.compare(i, 2, "$<") == 0) {
      const std::size_t end = capability.find('>', i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

std::string FillIn(const std::string& capability, int first, int second) {
  // An absent capability stays empty instead of going to tiparm.
  if (capability.empty()) return {};
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled == nullptr ? std::string() : WithoutPadding(filled);
}
