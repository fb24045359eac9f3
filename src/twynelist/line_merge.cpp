#include "line_merge.h"

#include <type_traits>

#include "key_compare.h"
#include "key_fields.h"

namespace {

// How keys compare: the whole line byte by byte, or case folded; text
// fields byte by byte; any fields. Each merge runs in the version for its
// keys.
enum class Keys { plainLine, wholeLine, plainFields, anyFields };

// Plain keys whose lead words do not tell their order.
[[gnu::noinline]] int CompareLongerKeys(const KeyRules& rules, std::string_view a, const LineKeys& keysA,
                                        std::string_view b, const LineKeys& keysB) {
  // Equal lead words of equal keys no longer than eight bytes: the first
  // keys are equal.
  const uint32_t length = keysA.keys[0].length;
  const int first = length == keysB.keys[0].length && length <= 8 ? 1 : 0;
  return ComparePlainKeyFields(rules, a.data(), keysA.keys, b.data(), keysB.keys, first);
}

template <Keys keys>
[[gnu::always_inline]] inline int Compare(const KeyRules& rules, std::string_view a, const LineKeys& keysA,
                                          std::string_view b, const LineKeys& keysB) {
  if constexpr (keys == Keys::plainLine) {
    const int order = CompareKeys(a, b);
    return rules.descending ? -order : order;
  } else if constexpr (keys == Keys::wholeLine) {
    return CompareWholeKeys(rules, a, b);
  } else if constexpr (keys == Keys::plainFields) {
    // Without a branch on the order itself, which is as good as random.
    const unsigned __int128 x = keysA.lead, y = keysB.lead;
    const int order = static_cast<int>(x > y) - static_cast<int>(x < y);
    if (keysA.shape == keysB.shape && keysA.shape != 0) return order;
    if ((x >> 64) != (y >> 64)) return order;
    return CompareLongerKeys(rules, a, keysA, b, keysB);
  } else {
    return CompareKeyFieldsOf(rules, a.data(), keysA.keys, b.data(), keysB.keys);
  }
}

template <Keys keys>
int CompareCurrent(const KeyRules& rules, const LineInput& a, const LineInput& b) {
  return Compare<keys>(rules, a.line, a.keys[a.current], b.line, b.keys[b.current]);
}

// Neither input goes on.
[[gnu::noinline]] void Halt(LineMerge& merge, const LineInput& input, RecordError error) {
  InputContext& c = merge.context;
  c.halted = true;
  c.haltError = error;
  c.haltFile = static_cast<int>(input.bit);
  c.haltLine = input.lineNumber;
  merge.inputs[0].live = merge.inputs[1].live = false;
}

// The first bytes of a key, up to eight, as a number, zeros after a shorter
// key's end: when the lead words of two keys compared byte by byte differ,
// they order the keys (a key that ends where the other goes on has the
// smaller one).
constexpr uint64_t leadMasks[9] = {
    0, 0xff, 0xffff, 0xffffff, 0xffffffff, 0xffffffffff, 0xffffffffffff, 0xffffffffffffff, ~uint64_t{0}};

uint64_t Lead(std::string_view line, const KeySlice& key) {
  return __builtin_bswap64(KeyWord(line.data() + key.offset) & leadMasks[key.length < 8 ? key.length : 8]);
}

// Every bit flipped where a key's order is reversed.
uint64_t Turn(const KeyRules& rules, int key) { return rules.fieldSign[key] < 0 ? ~uint64_t{0} : 0; }

void SetLeads(LineKeys& found, uint64_t first, uint64_t second, bool whole, uint32_t shape) {
  found.lead = static_cast<unsigned __int128>(first) << 64 | second;
  found.shape = whole ? 1u << 16 | shape : 0;
}

// A key past the first one is {0, 0} in every line.
[[gnu::always_inline]] inline void FindLeads(const KeyRules& rules, std::string_view line, LineKeys& found) {
  const KeySlice& first = found.keys[0];
  const KeySlice& second = found.keys[1];
  const bool whole = rules.fieldCount <= 2 && first.length <= 8 && second.length <= 8;
  SetLeads(found, Lead(line, first) ^ Turn(rules, 0), Lead(line, second) ^ Turn(rules, 1), whole,
           first.length << 8 | second.length);
}

// The common case of each kind of key: a line with text for whole lines,
// short lines for plain fields.
template <Keys keys>
[[gnu::always_inline]] inline bool FindKeysQuickly(const KeyRules& rules, std::string_view line,
                                                   LineKeys& found) {
  if constexpr (keys == Keys::plainLine || keys == Keys::wholeLine) {
    return StartsWithText(line);
  } else if constexpr (keys == Keys::plainFields) {
    if (!FindShortTextKeys(rules, line, found.keys)) return false;
    FindLeads(rules, line, found);
    return true;
  } else {
    return false;
  }
}

// The next line becomes the current one, its keys found and tested, and
// compared with the line before it for the sequence test and for repeats.
// The reader keeps the line before it while it reads.
template <Keys keys>
[[gnu::always_inline]] inline void Advance(LineMerge& merge, LineInput& input) {
  const std::string_view line = NextLine(input.reader->lines);
  const std::string_view previous = input.line;
  input.line = line;
  input.live = line.data() != nullptr;
  if (!input.live) return;
  ++input.lineNumber;
  CountRecord(merge.context.indicator);
  input.current ^= 1;
  LineKeys& found = input.keys[input.current];
  if (!FindKeysQuickly<keys>(merge.rules, line, found)) {
    const RecordError error = FindKeysInText(merge.rules, line, found.keys);
    if (error != RecordError::none) return Halt(merge, input, error);
    if constexpr (keys == Keys::plainFields) FindLeads(merge.rules, line, found);
  }
  if (previous.data() == nullptr) return;
  const int order = Compare<keys>(merge.rules, line, found, previous, input.keys[input.current ^ 1]);
  if (order < 0 && merge.sequenceTest) return Halt(merge, input, RecordError::sequence);
  input.repeats = order == 0;
}

// The key written last is the key of the last record taken (a duplicate has
// its key). If that came from the same input it was the line before this
// one; if from the other, it was compared with this one before it was
// taken. Before anything is taken, neither holds.
template <Keys keys>
[[gnu::always_inline]] inline void Take(LineMerge& merge, LineInput& input, bool tie) {
  const bool fromHere = (merge.lastFrom & input.bit) != 0;
  const bool repeat = (fromHere & input.repeats) | (!fromHere & merge.tiedWithLast);
  merge.duplicates += repeat;
  if (!repeat || merge.keepDuplicates) {
    WriteLine(merge.output, input.line);
    ++merge.written;
  }
  merge.lastFrom = input.bit;
  merge.tiedWithLast = tie;
  Advance<keys>(merge, input);
}

// Equal whole lines go in pairs, file 1's first, as the record merge takes
// them; equal key fields one at a time, all of file 1's first. A halt ends
// both inputs.
template <Keys keys>
void Run(LineMerge& merge) {
  constexpr bool wholeLines = keys == Keys::plainLine || keys == Keys::wholeLine;
  LineInput& one = merge.inputs[0];
  LineInput& two = merge.inputs[1];
  // Indexed rather than chosen by a branch: which input comes next is as
  // good as random.
  LineInput* const next[2] = {&one, &two};
  while (one.live && two.live) {
    const int order = CompareCurrent<keys>(merge.rules, one, two);
    if (wholeLines && order == 0) {
      Take<keys>(merge, one, true);
      if (!two.live) break;
      Take<keys>(merge, two, false);
      merge.lastFrom = one.bit | two.bit;
      continue;
    }
    Take<keys>(merge, *next[order > 0], order == 0);
  }
  while (one.live) Take<keys>(merge, one, false);
  while (two.live) Take<keys>(merge, two, false);
}

// Calls step with the version for the rules' keys.
template <typename Step>
void WithKeys(const KeyRules& rules, Step step) {
  if (WholeRecordKey(rules)) {
    if (rules.caseInsensitive) {
      step(std::integral_constant<Keys, Keys::wholeLine>());
    } else {
      step(std::integral_constant<Keys, Keys::plainLine>());
    }
  } else if (rules.plainKeys) {
    step(std::integral_constant<Keys, Keys::plainFields>());
  } else {
    step(std::integral_constant<Keys, Keys::anyFields>());
  }
}

void StartInput(LineMerge& merge, LineInput& input, RecordReader& reader, unsigned bit) {
  input.reader = &reader;
  input.bit = bit;
  input.lineNumber = input.linesBefore = reader.lineNumber;
  reader.lines.keptLine = &input.line;
  if (merge.context.halted) return;  // as the record merge, nothing more is read
  WithKeys(merge.rules, [&](auto keys) { Advance<keys.value>(merge, input); });
}

}  // namespace

bool MergesAsLines(const ListRequest& request, const ErrorPolicy& policy, const RunReports& reports) {
  const bool oneLine = request.recordSize.kind == RecordKind::lines && request.recordSize.lines == 1;
  const bool toldByRecord = reports.verboseToLog || reports.verboseToScreen || reports.trash != nullptr;
  return oneLine && policy.halt && !request.file1Compare && !toldByRecord;
}

void StartLineMerge(LineMerge& merge, RecordReader& reader1, RecordReader* reader2) {
  StartInput(merge, merge.inputs[0], reader1, 1);
  if (reader2 != nullptr) StartInput(merge, merge.inputs[1], *reader2, 2);
}

void MergeLines(LineMerge& merge) {
  WithKeys(merge.rules, [&](auto keys) { Run<keys.value>(merge); });
}

void EndLineMerge(LineMerge& merge) {
  RunCounts& counts = merge.context.reports.counts;
  for (int i = 0; i < 2; ++i) {
    LineInput& input = merge.inputs[i];
    if (input.reader == nullptr) continue;
    input.reader->lines.keptLine = nullptr;
    input.reader->lineNumber = input.lineNumber;
    counts.read[i] += input.lineNumber - input.linesBefore;
  }
  counts.written += merge.written;
  counts.duplicates += merge.duplicates;
}
