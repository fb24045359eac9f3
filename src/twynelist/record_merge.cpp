#include "record_merge.h"

#include <string>
#include <vector>

#include "key_compare.h"
#include "line_merge.h"

namespace {

struct RecordMerge {
  const ListRequest& request;
  const KeyRules& rules;
  InputContext context;
  OutputWriter& output;
  CheckedInput inputs[2]{};
  bool twoInputs = false;
  bool crossReported = false;    // a cross-file duplicate of that key was reported
  bool lastWasErrorRecord = false;
  Record file1Key{};             // File 1 Compare: the last record of file 1 passed
  bool haveFile1Key = false;
  bool file1KeyReported = false;  // a record of file 2 with that key was reported
  bool lastEndLineMissing = false;
};

// An empty line with the spare bytes after it that WriteLine reads.
constexpr char emptyLineBytes[copySlack] = {};
constexpr std::string_view emptyLine(emptyLineBytes, 0);

// A record that ends with an empty line and lost it at the end of its list
// gets it back when another record follows, so that the blocks stay apart.
void WriteRecord(RecordMerge& merge, const Record& record) {
  if (merge.lastEndLineMissing) WriteLine(merge.output, emptyLine);
  merge.lastEndLineMissing = record.unended;
  if (RecordLineCount(record) == 1) {
    WriteLine(merge.output, RecordText(record));
  } else {
    for (size_t i = 0; i < RecordLineCount(record); ++i) WriteLine(merge.output, RecordLine(record, i));
  }
  ++merge.context.reports.counts.written;
}

void LeaveOut(RecordMerge& merge, const Record& record, bool cross, bool first) {
  ReportDuplicate(merge.context.reports, record, cross, first);
  TrashRecord(merge.context.reports, record);
}

// The first record of the last key written (the input keeps it unread
// over), or none yet.
const Record* LastWritten(const RecordMerge& merge) { return merge.context.remembered; }

// Whether record repeats the key of the last good record written.
// The sequence test often compared the record with that one already: the
// record read before it in the same file.
bool IsDuplicate(const RecordMerge& merge, const Record& record) {
  if (LastWritten(merge) == nullptr || merge.lastWasErrorRecord) return false;
  const Record& last = *LastWritten(merge);
  if (record.comparedLine != 0 && record.comparedLine == last.lineNumber && record.file == last.file) {
    return record.sameKeyAsCompared;
  }
  return CompareRecordKeys(merge.rules, record, last) == 0;
}

// The record stays in its input's slot: the input reads into another one
// while this one is remembered.
void Remember(RecordMerge& merge, const Record& record) { merge.context.remembered = &record; }

void TakeGood(RecordMerge& merge, const Record& record) {
  const bool file1Compare = merge.request.file1Compare && merge.twoInputs;
  if (file1Compare && record.file == 1) {
    CopyRecord(merge.file1Key, record);
    merge.haveFile1Key = true;
    merge.file1KeyReported = false;
    return;
  }
  if (file1Compare && merge.haveFile1Key && CompareRecordKeys(merge.rules, record, merge.file1Key) == 0) {
    LeaveOut(merge, record, true, !merge.file1KeyReported);
    merge.file1KeyReported = true;
    return;
  }
  if (IsDuplicate(merge, record)) {
    const bool cross = record.file != LastWritten(merge)->file;
    const bool first = cross && !merge.crossReported;
    if (first) merge.crossReported = true;
    if (merge.request.keepDuplicates) {
      ReportDuplicate(merge.context.reports, record, cross, first);
      WriteRecord(merge, record);
    } else {
      LeaveOut(merge, record, cross, first);
    }
    return;
  }
  WriteRecord(merge, record);
  Remember(merge, record);
  merge.crossReported = false;
  merge.lastWasErrorRecord = false;
}

// An error record handed on in place (file 1's only filter under File 1
// Compare). Empty and blank ones repeat one another as whole lines do: one
// of a run of equal ones stays.
void TakeErrorRecord(RecordMerge& merge, const Record& record) {
  if (merge.request.file1Compare && merge.twoInputs && record.file == 1) return;
  const bool repeat = merge.lastWasErrorRecord && IsEmptyOrBlank(record.error) &&
                      RecordText(record) == RecordText(*LastWritten(merge));
  if (repeat && !merge.request.keepDuplicates) {
    LeaveOut(merge, record, record.file != LastWritten(merge)->file, false);
    return;
  }
  if (repeat) ReportDuplicate(merge.context.reports, record, record.file != LastWritten(merge)->file, false);
  WriteRecord(merge, record);
  if (!IsEmptyOrBlank(record.error)) return;
  Remember(merge, record);
  merge.lastWasErrorRecord = true;
}

void Take(RecordMerge& merge, CheckedInput& input) {
  if (input.headGood) {
    TakeGood(merge, *input.head);
  } else {
    TakeErrorRecord(merge, *input.head);
  }
  AdvanceInput(input, merge.context);
}

// Begin on Line: the lines before the first one merged. File 1's are kept
// for the heading of the result unless "N" leaves them out.
std::vector<std::string> SkipHeading(RecordReader& reader, int firstLine, bool keep) {
  std::vector<std::string> heading;
  std::string_view line;
  for (int i = 1; i < firstLine && ReadPlainLine(reader, line); ++i) {
    if (keep) heading.emplace_back(line);
  }
  return heading;
}

std::string_view LineEndOf(const RecordMerge& merge) {
  LineEnd first = merge.inputs[0].reader.lines.firstLineEnd;
  if (first == LineEnd::None && merge.twoInputs) first = merge.inputs[1].reader.lines.firstLineEnd;
  return first == LineEnd::Lf ? "\n" : "\r\n";
}

void WriteHeading(RecordMerge& merge, std::vector<std::string>& heading) {
  for (std::string& line : heading) {
    line.append(copySlack, '\0');
    WriteLine(merge.output, std::string_view(line).substr(0, line.size() - copySlack));
  }
}

// The readers, past Begin on Line's heading lines; file 1's heading is given
// back.
std::vector<std::string> OpenInputs(RecordMerge& merge, MergeState& state) {
  const BeginOnLine& begin = merge.request.beginOnLine;
  merge.inputs[0].reader = OpenRecordReader(std::move(state.input1.reader), merge.request.recordSize);
  merge.inputs[0].file = 1;
  std::vector<std::string> heading = SkipHeading(merge.inputs[0].reader, begin.file1, begin.writeHeading);
  if (merge.twoInputs) {
    merge.inputs[1].reader = OpenRecordReader(std::move(state.input2.reader), merge.request.recordSize);
    merge.inputs[1].file = 2;
    SkipHeading(merge.inputs[1].reader, begin.file2, false);
  }
  return heading;
}

// Once the first records are read, their line ends decide the result's.
void BeginOutput(RecordMerge& merge, std::vector<std::string>& heading) {
  const std::string_view lineEnd = LineEndOf(merge);
  SetLineEnd(merge.output, lineEnd);
  merge.context.reports.trashLineEnd = lineEnd;
  WriteHeading(merge, heading);
}

void MergeAsLines(RecordMerge& merge, std::vector<std::string>& heading) {
  LineMerge lines(merge.rules, merge.request.keepDuplicates, merge.context, merge.output);
  StartLineMerge(lines, merge.inputs[0].reader, merge.twoInputs ? &merge.inputs[1].reader : nullptr);
  BeginOutput(merge, heading);
  MergeLines(lines);
  EndLineMerge(lines);
}

// Empty and blank records written under "/E" merge as whole lines do: by
// their text, and before any record with key fields (after, descending).
// Other error records go where they were read, at once.
bool MergesByKey(const CheckedInput& input) { return input.headGood || IsEmptyOrBlank(input.head->error); }

int MergeOrder(const KeyRules& rules, const Record& a, const Record& b) {
  const bool plainA = IsEmptyOrBlank(a.error), plainB = IsEmptyOrBlank(b.error);
  if (WholeRecordKey(rules) || (!plainA && !plainB)) return CompareRecordKeys(rules, a, b);
  // Blanks have no case, so the whole-line order serves.
  if (plainA && plainB) return CompareWholeKeys(rules, RecordText(a), RecordText(b));
  return plainA == rules.descending ? 1 : -1;
}

void Run(RecordMerge& merge) {
  CheckedInput& one = merge.inputs[0];
  CheckedInput& two = merge.inputs[1];
  while (one.live && two.live && !merge.context.halted) {
    if (!MergesByKey(one)) {
      Take(merge, one);
    } else if (!MergesByKey(two)) {
      Take(merge, two);
    } else {
      const int order = MergeOrder(merge.rules, *one.head, *two.head);
      // Equal whole lines are taken in pairs, file 1's then file 2's, as
      // twyne takes them; records with key fields stay in file order, all
      // of file 1's equal ones first.
      if (order <= 0) Take(merge, one);
      const bool pair = order == 0 && WholeRecordKey(merge.rules);
      if ((order > 0 || pair) && !merge.context.halted) Take(merge, two);
    }
  }
  while (one.live && !merge.context.halted) Take(merge, one);
  while (two.live && !merge.context.halted) Take(merge, two);
}

void MergeAsRecords(RecordMerge& merge, std::vector<std::string>& heading) {
  AdvanceInput(merge.inputs[0], merge.context);
  if (merge.twoInputs) AdvanceInput(merge.inputs[1], merge.context);
  BeginOutput(merge, heading);
  Run(merge);
}

}  // namespace

RecordMergeEnd MergeRecords(const ListRequest& request, const KeyRules& rules, MergeState& state,
                            RunReports& reports, WorkIndicator& indicator, bool recordsOnly) {
  RecordMerge merge{request, rules, {rules, MakeErrorPolicy(request), reports, indicator}, state.output};
  merge.twoInputs = state.input2.reader.fd >= 0;
  std::vector<std::string> heading = OpenInputs(merge, state);
  if (!recordsOnly && MergesAsLines(request, merge.context.policy, reports)) {
    MergeAsLines(merge, heading);
  } else {
    MergeAsRecords(merge, heading);
  }
  state.input1.reader = std::move(merge.inputs[0].reader.lines);
  if (merge.twoInputs) state.input2.reader = std::move(merge.inputs[1].reader.lines);
  const InputContext& c = merge.context;
  return {c.halted, c.haltError, c.haltFile, c.haltLine};
}
