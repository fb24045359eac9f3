// The log and trash files: on, off, and the file each writes to.

#include "list_options.h"

namespace {

// A name that begins with a sign or ends with "-" would read as a switch.
bool UsableName(std::string_view name) {
  return !name.starts_with('+') && !name.starts_with('-') && !name.ends_with('-');
}

bool EndsWithLetterFlag(std::string_view text, char letter) {
  if (text.size() < 2 || text[text.size() - 2] != '+') return false;
  const char last = text.back();
  return last == letter || last == letter + ('a' - 'A');
}

}  // namespace

// /L[-]|[fs][+]: "/L" and "/L+" keep an earlier name; "/L-" forgets it.
ListMessageCode TakeLogOption(LogOption& log, const OptionWord& word) {
  std::string_view name = NamePart(word);
  if (word.typed.substr(2) == "-") {
    log = {};
    return {};
  }
  if (name.ends_with('+')) name.remove_suffix(1);
  if (!UsableName(name)) return OptionRefusal(54, word.typed);
  log.on = true;
  if (!name.empty()) log.fileName = name;
  return {};
}

// /T[-]|[fs][+][+K][+N]: the flags after the name add up, in any order.
ListMessageCode TakeTrashOption(TrashOption& trash, const OptionWord& word) {
  std::string_view name = NamePart(word);
  if (word.typed.substr(2) == "-") {
    trash = {};
    return {};
  }
  bool keysOnly = false;
  bool noHeaderFooter = false;
  for (;;) {
    if (EndsWithLetterFlag(name, 'K')) {
      keysOnly = true;
    } else if (EndsWithLetterFlag(name, 'N')) {
      noHeaderFooter = true;
    } else if (!name.ends_with('+')) {
      break;
    }
    name.remove_suffix(name.ends_with('+') ? 1 : 2);
  }
  if (!UsableName(name)) return OptionRefusal(40, word.typed);
  trash.on = true;
  if (!name.empty()) trash.fileName = name;
  trash.keysOnly = trash.keysOnly || keysOnly;
  trash.noHeaderFooter = trash.noHeaderFooter || noHeaderFooter;
  return {};
}
