/*
 * Routes each option word to its reader by the letter after the '/', taken from the upper-cased
 * form so that case does not matter. Each reader changes only its own part of the request and
 * returns code 0 when it takes the option. Help letters are always refused here.
 */
#include "list_options.h"

ListMessageCode TakeListOption(ListRequest& request, const OptionWord& word) {
  // A bare "/" has no letter, and its '\0' falls to code 55.
  const char letter = word.upper.size() > 1 ? word.upper[1] : '\0';
  switch (letter) {
    case '^': case '1': case 'C': case 'D': case 'I': case 'K': case 'N': case 'O': case 'Q':
      return TakeSwitch(request, word);
    case 'B': return TakeBeginOption(request.beginOnLine, word);
    case 'E': return TakeErrorOption(request.errors, word);
    case 'F': return TakeFieldOption(request.keyFields, word);
    case 'H': case '?': return InvalidHelpOption(word);
    case 'L': return TakeLogOption(request.log, word);
    case 'M': return TakeDelimiterOption(request.delimiters, word);
    case 'S': return TakeSizeOption(request.recordSize, word);
    case 'T': return TakeTrashOption(request.trash, word);
    case 'V': return TakeVerboseOption(request.verbose, word);
    default: return OptionRefusal(55, word.typed);
  }
}

ListMessageCode InvalidHelpOption(const OptionWord& word) {
  // "/H+" and "/?-" give code 64; any other tail after the help letter gives 37.
  const std::string_view rest = std::string_view(word.upper).substr(2);
  return OptionRefusal(rest == "+" || rest == "-" ? 64 : 37, word.typed);
}

std::string_view NamePart(const OptionWord& word) {
  // Taken from the typed form, not the upper-cased one, so a file name keeps its case; "/Lx" and
  // "/L=x" both give "x".
  std::string_view name = word.typed.substr(2);
  if (name.starts_with('=')) name.remove_prefix(1);
  return name;
}
