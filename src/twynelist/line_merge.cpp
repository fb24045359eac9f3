#include "line_merge.h"

#include "key_compare.h"
#include "key_fields.h"

namespace {

template <bool wholeLine>
int Compare(const KeyRules& rules, std::string_view a, const RecordKeys& keysA, std::string_view b,
            const RecordKeys& keysB) {
  if constexpr (wholeLine) {
    return CompareWholeKeys(rules, a, b);
  } else {
    return CompareKeyFieldsOf(rules, a.data(), keysA, b.data(), keysB);
  }
}

template <bool wholeLine>
int CompareCurrent(const KeyRules& rules, const LineInput& a, const LineInput& b) {
  return Compare<wholeLine>(rules, a.line, a.keys[a.current], b.line, b.keys[b.current]);
}

void Halt(LineMerge& merge, LineInput& input, RecordError error) {
  InputContext& c = merge.context;
  c.halted = true;
  c.haltError = error;
  c.haltFile = input.file;
  c.haltLine = input.reader->lineNumber;
  input.live = false;
}

// The next line becomes the current one, its keys found and tested, and
// compared with the line before it for the sequence test and for repeats.
template <bool wholeLine>
void Advance(LineMerge& merge, LineInput& input) {
  input.previous = input.line;
  input.current ^= 1;
  const std::string_view line = NextLine(input.reader->lines);
  input.line = line;
  input.live = line.data() != nullptr;
  if (!input.live) return;
  ++input.reader->lineNumber;
  ++merge.context.reports.counts.read[input.file - 1];
  CountRecord(merge.context.indicator);
  RecordKeys& keys = input.keys[input.current];
  const RecordError error = FindKeysInText(merge.rules, line, keys);
  if (error != RecordError::none) return Halt(merge, input, error);
  if (input.previous.data() == nullptr) return;
  const int order = Compare<wholeLine>(merge.rules, line, keys, input.previous, input.keys[input.current ^ 1]);
  if (order < 0 && merge.context.policy.sequenceTest) return Halt(merge, input, RecordError::sequence);
  input.repeats = order == 0;
}

// The key written last is the key of the last record taken (a duplicate has
// its key). If that came from the same input it was the line before this
// one; if from the other, it was compared with this one before it was taken.
template <bool wholeLine>
void Take(LineMerge& merge, LineInput& input, bool tie) {
  const bool repeat = (merge.lastFrom & input.bit) != 0 ? input.repeats : merge.tiedWithLast;
  RunCounts& counts = merge.context.reports.counts;
  if (merge.anyTaken && repeat) {
    ++counts.duplicates;
    if (merge.keepDuplicates) {
      WriteLine(merge.output, input.line);
      ++counts.written;
    }
  } else {
    WriteLine(merge.output, input.line);
    ++counts.written;
  }
  merge.anyTaken = true;
  merge.lastFrom = input.bit;
  merge.tiedWithLast = tie;
  Advance<wholeLine>(merge, input);
}

// Equal whole lines go in pairs, file 1's first, as the record merge takes
// them; equal key fields one at a time, all of file 1's first.
template <bool wholeLine>
void Run(LineMerge& merge) {
  LineInput& one = merge.inputs[0];
  LineInput& two = merge.inputs[1];
  const bool& halted = merge.context.halted;
  while (one.live && two.live && !halted) {
    const int order = CompareCurrent<wholeLine>(merge.rules, one, two);
    if (order > 0) {
      Take<wholeLine>(merge, two, false);
    } else if (!wholeLine || order < 0) {
      Take<wholeLine>(merge, one, order == 0);
    } else {
      Take<wholeLine>(merge, one, true);
      if (halted) break;
      Take<wholeLine>(merge, two, false);
      merge.lastFrom = one.bit | two.bit;
    }
  }
  while (one.live && !halted) Take<wholeLine>(merge, one, false);
  while (two.live && !halted) Take<wholeLine>(merge, two, false);
}

void StartInput(LineMerge& merge, LineInput& input, RecordReader& reader, int file) {
  input.reader = &reader;
  input.file = file;
  input.bit = static_cast<unsigned>(file);
  reader.lines.keptLine = &input.previous;
  if (merge.context.halted) return;  // as the record merge, nothing more is read
  if (WholeRecordKey(merge.rules)) {
    Advance<true>(merge, input);
  } else {
    Advance<false>(merge, input);
  }
}

}  // namespace

bool MergesAsLines(const ListRequest& request, const RunReports& reports) {
  const bool oneLine = request.recordSize.kind == RecordKind::lines && request.recordSize.lines == 1;
  const bool toldByRecord = reports.verboseToLog || reports.verboseToScreen || reports.trash != nullptr;
  return oneLine && MakeErrorPolicy(request).halt && !request.file1Compare && !toldByRecord;
}

void StartLineMerge(LineMerge& merge, RecordReader& reader1, RecordReader* reader2) {
  StartInput(merge, merge.inputs[0], reader1, 1);
  if (reader2 != nullptr) StartInput(merge, merge.inputs[1], *reader2, 2);
}

void MergeLines(LineMerge& merge) {
  if (WholeRecordKey(merge.rules)) {
    Run<true>(merge);
  } else {
    Run<false>(merge);
  }
}

void EndLineMerge(LineMerge& merge) {
  for (LineInput& input : merge.inputs) {
    if (input.reader != nullptr) input.reader->lines.keptLine = nullptr;
  }
}
