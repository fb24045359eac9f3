/*
 * Turns the typed parameters into a ListParse in fixed stages. First "/M M" pairs that arrive as
 * two words are joined again. Then the shape of the line is checked (help alone, /R and /W at most
 * once and not together), so a refused shape reads no configuration file. Next each parameter is
 * taken from left to right: /R reads its file and takes its words at that spot, and /W only
 * records its path. Last come the checks that need the whole request, and for /W the storing of
 * the other parameters as one line. The first refusal ends the parse with ListOutcome::refused.
 */
#include "list_command_line.h"

#include "config_file.h"
#include "list_messages.h"
#include "list_options.h"

namespace {


// Case does not matter, as the test is made on the upper-case form; any option word starting /R or
// /W counts, whatever follows.
bool IsConfigOption(std::string_view parameter) {
  if (!LooksLikeListOption(parameter)) return false;
  const OptionWord word = MakeOptionWord(parameter);
  return word.upper.starts_with("/R") || word.upper.starts_with("/W");
}

// "/M M" typed without quotes arrives as "/M" and "M" (or "MS", "M1"...).
bool ClosesBlankDelimiter(std::string_view parameter) {
  // A lone "M" also closes, since the search from position 1 finds nothing; "M0" does not, as 0 is
  // not among the run-length digits.
  if (parameter.empty() || (parameter[0] != 'M' && parameter[0] != 'm')) return false;
  return parameter.find_first_not_of("123456789Ss", 1) == std::string_view::npos;
}

// Only a word that is exactly "/M" in any case opens. For example "/M" followed by "m2" becomes
// "/m m2" and the loop skips the second word. A "/M" at the end of the line, or before any other
// word, stays alone.
std::vector<std::string> JoinBlankDelimiters(std::span<const std::string_view> parameters) {
  std::vector<std::string> joined;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const bool open = MakeOptionWord(parameters[i]).upper == "/M";
    if (open && i + 1 < parameters.size() && ClosesBlankDelimiter(parameters[i + 1])) {
      joined.push_back(std::string(parameters[i]) + " " + std::string(parameters[i + 1]));
      ++i;
    } else {
      joined.emplace_back(parameters[i]);
    }
  }
  return joined;
}

// The views point into `parameters`, which outlives the call; the joined results are new strings.
std::vector<std::string> JoinBlankDelimiters(const std::vector<std::string>& parameters) {
  const std::vector<std::string_view> views(parameters.begin(), parameters.end());
  return JoinBlankDelimiters(std::span<const std::string_view>(views));
}

// The name goes into both fs and fs1, so it is filled in whichever placeholder the code's text
// uses.
ListMessageCode NameRefusal(int code, const std::string& name) {
  return {code, ListMessage(code, {.fs = name, .fs1 = name})};
}

ListMessageCode TakeFileName(ListRequest& request, const std::string& name) {
  // The count limit is checked before duplicates, so a repeated name on a full list gets 23.
  // Duplicates are exact string matches, so case counts.
  if (request.fileNameCount == maxListFileNames) return NameRefusal(23, name);
  for (int i = 0; i < request.fileNameCount; ++i) {
    if (request.fileNames[i] == name) return NameRefusal(24, name);
  }
  request.fileNames[request.fileNameCount++] = name;
  return {};
}

// A file name or an option other than /R and /W.
ListMessageCode TakeParameter(ListRequest& request, const std::string& parameter, bool fromConfig) {
  // A configuration file may not ask for help or name another configuration file; either is
  // refused with 27.
  if (fromConfig && (LooksLikeHelp(parameter) || IsConfigOption(parameter))) return PlainRefusal(27);
  const ListMessageCode taken = LooksLikeListOption(parameter)
                                    ? TakeListOption(request, MakeOptionWord(parameter))
                                    : TakeFileName(request, parameter);
  // Only accepted words are recorded, in the order taken, including those that came from a
  // configuration file.
  if (taken.code == 0) request.parameters.push_back(parameter);
  return taken;
}

// A help switch stands alone; /R and /W come once each and never together.
ListMessageCode LineShapeRefusal(const std::vector<std::string>& parameters) {
  bool read = false;
  bool write = false;
  for (const std::string& parameter : parameters) {
    // Only an exact help switch counts here; along with any other parameter it is refused with 36.
    if (IsHelpSwitch(parameter) && parameters.size() > 1) return PlainRefusal(36);
    if (!IsConfigOption(parameter)) continue;
    // The second character of the upper-case word picks the flag, so "/r" and "/R" share one.
    bool& seen = MakeOptionWord(parameter).upper[1] == 'R' ? read : write;
    if (seen) return OptionRefusal(28, parameter);
    seen = true;
    // Both flags are set before this test, so /W before /R is refused the same way.
    if (read && write) return PlainRefusal(29);
  }
  return {};
}

struct ConfigOption {
  std::string path{};
  bool isDefault = false;
  ListMessageCode refusal{};
};

// A name ending in '+' or '-' is refused. An empty name still goes through ConfigFilePath and is
// marked as the default.
ConfigOption ConfigOptionOf(const OptionWord& word, const ListPlaces& places) {
  const std::string_view name = NamePart(word);
  if (EndsWithSign(name)) return {.refusal = PlainRefusal(59)};
  return {ConfigFilePath(std::string(name), places), name.empty(), {}};
}

ListMessageCode TakeConfigFile(ListRequest& request, const std::string& path) {
  const ConfigRead read = ReadConfigFile(path);
  if (read.refusal.code != 0) return read.refusal;
  // A stored "/M M" comes back as two blank-separated words and is joined here again. The first
  // refusal stops the file, but the words before it have already changed the request.
  for (const std::string& parameter : JoinBlankDelimiters(read.parameters)) {
    const ListMessageCode taken = TakeParameter(request, parameter, true);
    if (taken.code != 0) return taken;
  }
  return {};
}

// /R reads its file in place; /W notes where the line will go.
ListMessageCode TakeConfigOption(ListParse& parse, const std::string& parameter, const ListPlaces& places) {
  const OptionWord word = MakeOptionWord(parameter);
  const ConfigOption config = ConfigOptionOf(word, places);
  if (config.refusal.code != 0) return config.refusal;
  // Reading at this position lets later parameters on the line add to or replace what the file
  // set.
  if (word.upper[1] == 'R') return TakeConfigFile(parse.request, config.path);
  parse.configPath = config.path;
  parse.configPathIsDefault = config.isDefault;
  return {};
}

// What only the whole line can tell.
ListMessageCode WholeLineRefusal(const ListRequest& request) {
  // Checks run in this order and the first failure decides: no file name (21), File 1 Compare with
  // one name (22), a begin line for file 2 only with fewer than two names (47), then the
  // after-first-space delimiter without a blank among the delimiters (31).
  if (request.fileNameCount == 0) return PlainRefusal(21);
  if (request.file1Compare && request.fileNameCount == 1) return NameRefusal(22, request.fileNames[0]);
  const BeginOnLine& begin = request.beginOnLine;
  if (begin.file2Given && !begin.file1Given && request.fileNameCount < 2) return PlainRefusal(47);
  const Delimiters& delimiters = request.delimiters;
  if (delimiters.afterFirstSpace && delimiters.characters.find(' ') == std::string::npos) {
    return PlainRefusal(31);
  }
  return {};
}

// A configuration file holds blank-separated words: only the blank of
// "/M M" can be stored, as it is read back joined.
bool Storable(const std::string& parameter) {
  for (size_t i = 0; i < parameter.size(); ++i) {
    const char c = parameter[i];
    // A tab anywhere is refused. A blank is refused too, except at index 2 of a /M word, such as
    // "/M M".
    if (c == '\t' || (c == ' ' && !(i == 2 && MakeOptionWord(parameter).upper.starts_with("/M")))) return false;
  }
  return true;
}

// Runs only after the whole line is accepted, so only a line that can be run is stored. The /W
// word is left out and the others are joined with single blanks. An unstorable word (17) is found
// before an overlong line (26).
void PrepareConfigWrite(ListParse& parse, const std::vector<std::string>& parameters, size_t writeAt) {
  std::string line;
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i == writeAt) continue;
    if (!Storable(parameters[i])) {
      parse.refusal = {17, ListMessage(17, {.fs = parse.configPath})};
      break;
    }
    if (!line.empty()) line += ' ';
    line += parameters[i];
  }
  if (parse.refusal.code == 0 && line.size() > maxConfigLine) parse.refusal = PlainRefusal(26);
  parse.configLine = line;
  parse.outcome = parse.refusal.code == 0 ? ListOutcome::writeConfig : ListOutcome::refused;
}

// The request built so far goes out with the refusal.
ListParse Refused(ListParse parse, ListMessageCode refusal) {
  parse.outcome = ListOutcome::refused;
  parse.refusal = std::move(refusal);
  return parse;
}

}  // namespace

ListParse ParseListCommandLine(std::span<const std::string_view> typed, const ListPlaces& places) {
  ListParse parse;
  const std::vector<std::string> parameters = JoinBlankDelimiters(typed);
  // Help is the outcome only when the help switch is the single parameter; in any other position
  // LineShapeRefusal refuses it.
  if (parameters.size() == 1 && IsHelpSwitch(parameters[0])) {
    parse.outcome = ListOutcome::help;
    return parse;
  }
  if (ListMessageCode shape = LineShapeRefusal(parameters); shape.code != 0) return Refused(parse, shape);
  // A value equal to the size means there is no /W; LineShapeRefusal lets only one through.
  size_t writeAt = parameters.size();
  for (size_t i = 0; i < parameters.size(); ++i) {
    const bool config = IsConfigOption(parameters[i]);
    const ListMessageCode taken = config ? TakeConfigOption(parse, parameters[i], places)
                                         : TakeParameter(parse.request, parameters[i], false);
    if (taken.code != 0) return Refused(parse, taken);
    if (config && MakeOptionWord(parameters[i]).upper[1] == 'W') writeAt = i;
  }
  if (ListMessageCode whole = WholeLineRefusal(parse.request); whole.code != 0) return Refused(parse, whole);
  if (writeAt < parameters.size()) PrepareConfigWrite(parse, parameters, writeAt);
  return parse;
}

// The result is the code to end with and its message; with the default path the folder is made
// when missing.
ListMessageCode WriteListConfig(const ListParse& parse) {
  return WriteConfigFile(parse.configPath, parse.configLine, parse.configPathIsDefault);
}
