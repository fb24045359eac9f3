#include "line_merge.h"

#include <type_traits>

#include "key_compare.h"
#include "key_fields.h"

namespace {

// How keys compare: the whole line, text fields where case counts, or any
// fields. Each merge runs in the version for its keys.
enum class Keys { wholeLine, plainFields, anyFields };

template <Keys keys>
int Compare(const KeyRules& rules, std::string_view a, const LineKeys& keysA, std::string_view b,
            const LineKeys& keysB) {
  if constexpr (keys == Keys::wholeLine) {
    return CompareWholeKeys(rules, a, b);
  } else if constexpr (keys == Keys::plainFields) {
    if (keysA.lead != keysB.lead) return keysA.lead < keysB.lead ? -rules.fieldSign[0] : rules.fieldSign[0];
    return ComparePlainKeyFields(rules, a.data(), keysA.keys, b.data(), keysB.keys);
  } else {
    return CompareKeyFieldsOf(rules, a.data(), keysA.keys, b.data(), keysB.keys);
  }
}

template <Keys keys>
int CompareCurrent(const KeyRules& rules, const LineInput& a, const LineInput& b) {
  return Compare<keys>(rules, a.line, a.keys[a.current], b.line, b.keys[b.current]);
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
template <Keys keys>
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
  LineKeys& found = input.keys[input.current];
  const RecordError error = FindKeysInText(merge.rules, line, found.keys);
  if (error != RecordError::none) return Halt(merge, input, error);
  if constexpr (keys == Keys::plainFields) {
    found.lead = KeyLead(line.data() + found.keys[0].offset, found.keys[0].length);
  }
  if (input.previous.data() == nullptr) return;
  const int order = Compare<keys>(merge.rules, line, found, input.previous, input.keys[input.current ^ 1]);
  if (order < 0 && merge.context.policy.sequenceTest) return Halt(merge, input, RecordError::sequence);
  input.repeats = order == 0;
}

// The key written last is the key of the last record taken (a duplicate has
// its key). If that came from the same input it was the line before this
// one; if from the other, it was compared with this one before it was taken.
template <Keys keys>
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
  Advance<keys>(merge, input);
}

// Equal whole lines go in pairs, file 1's first, as the record merge takes
// them; equal key fields one at a time, all of file 1's first.
template <Keys keys>
void Run(LineMerge& merge) {
  LineInput& one = merge.inputs[0];
  LineInput& two = merge.inputs[1];
  const bool& halted = merge.context.halted;
  while (one.live && two.live && !halted) {
    const int order = CompareCurrent<keys>(merge.rules, one, two);
    if (order > 0) {
      Take<keys>(merge, two, false);
    } else if (keys != Keys::wholeLine || order < 0) {
      Take<keys>(merge, one, order == 0);
    } else {
      Take<keys>(merge, one, true);
      if (halted) break;
      Take<keys>(merge, two, false);
      merge.lastFrom = one.bit | two.bit;
    }
  }
  while (one.live && !halted) Take<keys>(merge, one, false);
  while (two.live && !halted) Take<keys>(merge, two, false);
}

// Calls step with the version for the rules' keys.
template <typename Step>
void WithKeys(const KeyRules& rules, Step step) {
  if (WholeRecordKey(rules)) {
    step(std::integral_constant<Keys, Keys::wholeLine>());
  } else if (rules.plainKeys) {
    step(std::integral_constant<Keys, Keys::plainFields>());
  } else {
    step(std::integral_constant<Keys, Keys::anyFields>());
  }
}

void StartInput(LineMerge& merge, LineInput& input, RecordReader& reader, int file) {
  input.reader = &reader;
  input.file = file;
  input.bit = static_cast<unsigned>(file);
  reader.lines.keptLine = &input.previous;
  if (merge.context.halted) return;  // as the record merge, nothing more is read
  WithKeys(merge.rules, [&](auto keys) { Advance<keys.value>(merge, input); });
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
  WithKeys(merge.rules, [&](auto keys) { Run<keys.value>(merge); });
}

void EndLineMerge(LineMerge& merge) {
  for (LineInput& input : merge.inputs) {
    if (input.reader != nullptr) input.reader->lines.keptLine = nullptr;
  }
}
