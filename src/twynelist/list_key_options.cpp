// Field Priority (/F) and Merge Delimiters (/M).

#include <algorithm>

#include "list_options.h"

namespace {

// The widest RJ width accepted; wider is refused with 25.
constexpr int maxJustifyWidth = 80;

struct KindRead {
  bool valid = false;
  KeyKind kind = KeyKind::text;
  std::string_view width{};  // the digits of RJn
};

// An empty kind is text, "DT" a date, "TM" a time, and "RJ" only when digits alone follow. "RJ12"
// gives width "12", while "RJ" and "RJ1X" are invalid.
KindRead ReadKind(std::string_view text) {
  if (text.empty()) return {true, KeyKind::text, {}};
  if (text == "DT") return {true, KeyKind::date, {}};
  if (text == "TM") return {true, KeyKind::time, {}};
  if (!text.starts_with("RJ")) return {};
  const auto number = ReadLeadingNumber(text.substr(2));
  if (!number || number->length != text.size() - 2) return {};
  return {true, KeyKind::rightJustified, text.substr(2)};
}

}  // namespace

// /Fn[D][DT|TM|RJn] adds a key field below the others; /FL drops them all.
ListMessageCode TakeFieldOption(std::vector<KeyField>& keys, const OptionWord& word) {
  const std::string_view rest = std::string_view(word.upper).substr(2);
  if (rest == "L") {
    keys.clear();
    return {};
  }
  // A trailing sign is refused with 63 before any other check.
  if (EndsWithSign(rest)) return OptionRefusal(63, word.typed);
  // Only one digit names the field, so fields run from 1 to 9.
  if (rest.empty() || rest[0] < '1' || rest[0] > '9') return OptionRefusal(53, word.typed);
  KeyField key{.field = rest[0] - '0'};
  const std::string_view tail = rest.substr(1);
  KindRead kind;
  // 'D' is first read as descending, and the tail is read again without it when what follows is no
  // kind. "2DDT" is a descending date, while "2DT" fails on "T" and is then read as an ascending
  // date.
  if (tail.starts_with('D')) kind = ReadKind(tail.substr(1));
  key.descending = kind.valid;
  if (!kind.valid) kind = ReadKind(tail);
  if (!kind.valid) return OptionRefusal(53, word.typed);
  key.kind = kind.kind;
  if (kind.kind == KeyKind::rightJustified) {
    // The digits were checked by ReadKind, so a value is present. A long digit run still reads
    // above 80 and is refused.
    const int width = ReadLeadingNumber(kind.width)->value;
    if (width < 1 || width > maxJustifyWidth) return RangeRefusal(kind.width);
    key.width = width;
  }
  // A field named twice is refused with 52; the order of keys is their priority, the new one last.
  const bool named = std::any_of(keys.begin(), keys.end(), [&](const KeyField& k) { return k.field == key.field; });
  if (named) return OptionRefusal(52, word.typed);
  keys.push_back(key);
  return {};
}

namespace {

struct DelimiterRead {
  int code = 0;
  char character = 0;
  int runLength = 0;
  bool afterFirstSpace = false;
};

// /MxM[S][1..9], the digit and "S" in either order. x is kept as typed.
DelimiterRead ReadDelimiter(const OptionWord& word) {
  const std::string_view upper = word.upper;
  // The word must be "/Mx" followed by 'M'. A refusal is 61 when the word ends in a sign and 35
  // otherwise.
  if (upper.size() < 4 || upper[3] != 'M') return {EndsWithSign(upper) ? 61 : 35};
  // The delimiter is taken from the typed word, so its case is kept.
  DelimiterRead read{.character = word.typed[2]};
  // 'S' and one digit may each come once, in either order: "M2S" and "MS2" are the same, while
  // "M22" or "MSS" is refused.
  for (const char c : upper.substr(4)) {
    if (c == 'S' && !read.afterFirstSpace) {
      read.afterFirstSpace = true;
    } else if (c >= '1' && c <= '9' && read.runLength == 0) {
      read.runLength = c - '0';
    } else {
      return {EndsWithSign(upper) ? 61 : 35};
    }
  }
  return read;
}

}  // namespace

// The first /M after the default replaces it; "/MD" brings the default back.
ListMessageCode TakeDelimiterOption(Delimiters& delimiters, const OptionWord& word) {
  // Only exactly "/MD" resets; "/MDM" makes 'D' a delimiter.
  if (word.upper == "/MD") {
    delimiters = {};
    return {};
  }
  const DelimiterRead read = ReadDelimiter(word);
  if (read.code != 0) return OptionRefusal(read.code, word.typed);
  // A run length is accepted only on the /M that replaces the default; after that it is refused
  // with 33.
  if (!delimiters.isDefault && read.runLength != 0) return PlainRefusal(33);
  const bool first = delimiters.isDefault;
  // The duplicate (34) and count (32) checks are skipped for the first /M, which starts from an
  // empty set.
  if (!first && delimiters.characters.find(read.character) != std::string::npos) {
    return OptionRefusal(34, word.typed);
  }
  if (!first && delimiters.characters.size() >= maxDelimiters) return OptionRefusal(32, word.typed);
  if (first) delimiters = {.characters = "", .isDefault = false, .runLength = read.runLength};
  delimiters.characters += read.character;
  // Once any /M asks for it, the after-first-space setting stays on until "/MD".
  delimiters.afterFirstSpace = delimiters.afterFirstSpace || read.afterFirstSpace;
  return {};
}
