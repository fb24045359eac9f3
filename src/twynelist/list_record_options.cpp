// Record Size (/S) and Begin on Line (/B).

#include "list_options.h"

namespace {

constexpr int maxLineNumber = 255;

bool IsDefaultSize(const RecordSize& size) {
  return size.kind == RecordKind::lines && size.lines == 1 && !size.stripBlankLines;
}

// The "[B]" and nothing else after the size; code 0, 43 or 65.
int ReadStripFlag(std::string_view rest, RecordSize& size) {
  if (rest == "B") {
    size.stripBlankLines = true;
    return 0;
  }
  if (rest.empty()) return 0;
  return rest == "+" || rest == "-" ? 65 : 43;
}

// /S+x and /S-x; `rest` starts with the sign, `typed` is the same text as typed.
int ReadMark(std::string_view rest, std::string_view typed, RecordSize& size) {
  if (rest.size() == 1) return 65;
  size.kind = rest[0] == '+' ? RecordKind::whileMark : RecordKind::untilMark;
  if (rest.substr(1).starts_with("^M")) {
    size.markIsEmptyLine = true;
    return ReadStripFlag(rest.substr(3), size);
  }
  size.mark = typed[1];
  return ReadStripFlag(rest.substr(2), size);
}

}  // namespace

// A size other than one line is changed only through "/S1".
ListMessageCode TakeSizeOption(RecordSize& size, const OptionWord& word) {
  const std::string_view rest = std::string_view(word.upper).substr(2);
  RecordSize read;
  int code = 0;
  if (const auto number = ReadLeadingNumber(rest)) {
    if (number->value < 1 || number->value > maxLineNumber) {
      return RangeRefusal(rest.substr(0, number->length));
    }
    read.lines = number->value;
    code = ReadStripFlag(rest.substr(number->length), read);
    if (code == 0 && read.lines == 1 && read.stripBlankLines) code = 42;
  } else if (rest.starts_with('+') || rest.starts_with('-')) {
    code = ReadMark(rest, word.typed.substr(2), read);
  } else {
    read.kind = RecordKind::whileSpace;
    code = ReadStripFlag(rest, read);
  }
  if (code != 0) return OptionRefusal(code, word.typed);
  if (!IsDefaultSize(size) && !IsDefaultSize(read)) return PlainRefusal(41);
  size = read;
  return {};
}

// /B1n sets both files, /B2n file 2 alone; "H" or "N" after n writes or
// leaves out file 1's skipped lines (file 2's are never written).
ListMessageCode TakeBeginOption(BeginOnLine& begin, const OptionWord& word) {
  const std::string_view rest = std::string_view(word.upper).substr(2);
  if (EndsWithSign(rest)) return OptionRefusal(62, word.typed);
  if (rest.empty() || (rest[0] != '1' && rest[0] != '2')) return OptionRefusal(46, word.typed);
  const auto number = ReadLeadingNumber(rest.substr(1));
  if (!number) return OptionRefusal(48, word.typed);
  if (number->value < 1 || number->value > maxLineNumber) {
    return RangeRefusal(rest.substr(1, number->length));
  }
  const std::string_view heading = rest.substr(1 + number->length);
  if (!heading.empty() && heading != "H" && heading != "N") return OptionRefusal(48, word.typed);
  if (rest[0] == '1') {
    begin.file1 = begin.file2 = number->value;
    begin.file1Given = true;
    if (!heading.empty()) begin.writeHeading = heading == "H";
  } else {
    begin.file2 = number->value;
    begin.file2Given = true;
  }
  return {};
}
