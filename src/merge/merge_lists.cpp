#include "merge_lists.h"

#include <algorithm>
#include <cstring>

namespace {

// The line stays in registers: copying input.line just stored into input.key
// would make the processor wait for the stores to land.
void Advance(MergeState& state, MergeInput& input) {
  const std::string_view line = NextLine(input.reader);
  input.live = line.data() != nullptr;
  input.line = line;
  if (!input.live) return;
  if (state.request->caseSensitive) {
    input.key = line;
  } else {
    UpperCaseKey(input.upperKey, line);
    input.key = KeyText(input.upperKey);
  }
}

bool IsNewKey(const MergeState& state, std::string_view key) {
  return !state.anythingWritten || !KeysEqual(key, state.lastKey);
}

// No copy: the reader keeps the line, or the upper-cased key changes hands.
void RememberKey(MergeState& state, MergeInput& input, std::string_view key) {
  if (state.request->caseSensitive) {
    if (state.lastKeyReader != &input.reader) {
      if (state.lastKeyReader != nullptr) state.lastKeyReader->keptLine = nullptr;
      state.lastKeyReader = &input.reader;
      input.reader.keptLine = &state.lastKey;
    }
    state.lastKey = key;
  } else {
    std::swap(state.lastUpperKey, input.upperKey);
    state.lastKey = KeyText(state.lastUpperKey);
  }
  state.anythingWritten = true;
}

// Writes the input's line unless it repeats the last key written and
// duplicates are discarded.
// The key is taken into registers once: copied from memory in one piece
// right after Advance stored it in two, it would make the processor wait.
void WriteUnlessDuplicate(MergeState& state, MergeInput& input) {
  const std::string_view key = input.key;
  if (IsNewKey(state, key)) {
    RememberKey(state, input, key);
    WriteLine(state.output, input.line);
  } else if (!state.request->discardDuplicates) {
    WriteLine(state.output, input.line);
  }
}

void TakeLine(MergeState& state, MergeInput& input) {
  WriteUnlessDuplicate(state, input);
  Advance(state, input);
}

// DOS lists stay DOS lists and Unix lists stay Unix lists: file 1's first line
// end decides, or file 2's when file 1 has none.
std::string_view OutputLineEnd(const MergeState& state) {
  LineEnd first = state.input1.reader.firstLineEnd;
  if (first == LineEnd::None) first = state.input2.reader.firstLineEnd;
  return first == LineEnd::Lf ? "\n" : "\r\n";
}

}  // namespace

MergeState StartMerge(int fd1, int fd2, int outputFd) {
  MergeState state;
  state.input1.reader = OpenLineReader(fd1);
  if (fd2 >= 0) state.input2.reader = OpenLineReader(fd2);
  state.output = OpenOutputWriter(outputFd);
  return state;
}

void TakeFirst(MergeState& state) { TakeLine(state, state.input1); }

void TakeSecond(MergeState& state) { TakeLine(state, state.input2); }

// The second line's key equals the first's, so it is always a duplicate.
void TakeBoth(MergeState& state) {
  WriteUnlessDuplicate(state, state.input1);
  if (!state.request->discardDuplicates) WriteLine(state.output, state.input2.line);
  Advance(state, state.input1);
  Advance(state, state.input2);
}

void MergeLists(const MergeRequest& request, MergeState& state) {
  state.request = &request;
  Advance(state, state.input1);
  // Input 2 takes part exactly when it was opened.
  if (state.input2.reader.fd >= 0) Advance(state, state.input2);
  SetLineEnd(state.output, OutputLineEnd(state));

  while (state.input1.live && state.input2.live) {
    const int order = CompareKeys(state.input1.key, state.input2.key);
    if (order == 0) {
      TakeBoth(state);
    } else {
      // Chosen without a branch: which input comes next is as good as random.
      const bool first = (order < 0) == request.ascending;
      TakeLine(state, first ? state.input1 : state.input2);
    }
  }
  while (state.input1.live) TakeFirst(state);
  while (state.input2.live) TakeSecond(state);
}
