#include "merge_lists.h"

#include <algorithm>
#include <utility>

namespace {

// DOS lists stay DOS lists and Unix lists stay Unix lists: file 1's first
// line end decides, or file 2's when file 1 has none.
std::string_view OutputLineEnd(const MergeState& state) {
  LineEnd first = state.input1.reader.firstLineEnd;
  if (first == LineEnd::None) first = state.input2.reader.firstLineEnd;
  return first == LineEnd::Lf ? "\n" : "\r\n";
}

// The merge's steps come in one version for each of the four ways of
// comparing and dropping, so that the loop of each tests no option.
template <bool caseSensitive, bool discard>
struct Steps {
  // The line stays in registers: copying input.line just stored into
  // input.key would make the processor wait for the stores to land.
  static void Advance(MergeInput& input) {
    const std::string_view line = NextLine(input.reader);
    input.live = line.data() != nullptr;
    if constexpr (caseSensitive) {
      if constexpr (discard) input.repeats = KeysEqual(line, input.line) ? input.bit : 0;
      input.key = line;
    } else {
      if constexpr (discard) std::swap(input.upperKey, input.previousUpperKey);
      if (input.live) {
        UpperCaseKey(input.upperKey, line);
        if constexpr (discard) {
          const bool same = KeysEqual(KeyText(input.upperKey), KeyText(input.previousUpperKey));
          input.repeats = same ? input.bit : 0;
        }
      }
      input.key = KeyText(input.upperKey);
    }
    input.line = line;
  }

  static bool RepeatsLastKey(const MergeState& state, const MergeInput& input) {
    return (state.lastTakenFrom & input.repeats) != 0;
  }

  static void TakeLine(MergeState& state, MergeInput& input) {
    if (!discard || !RepeatsLastKey(state, input)) WriteLine(state.output, input.line);
    state.lastTakenFrom = input.bit;
    Advance(input);
  }

  // The second line's key equals the first's, so it is always a duplicate.
  static void TakeBoth(MergeState& state) {
    if (!discard) {
      WriteLine(state.output, state.input1.line);
      WriteLine(state.output, state.input2.line);
    } else if (!RepeatsLastKey(state, state.input1) && !RepeatsLastKey(state, state.input2)) {
      WriteLine(state.output, state.input1.line);
    }
    state.lastTakenFrom = state.input1.bit | state.input2.bit;
    Advance(state.input1);
    Advance(state.input2);
  }

  // Each input that the last step took a line from has a line with the same
  // key again: the two lines compare with each other, or with the other
  // input's line, as the last ones did, so the same step comes next and
  // drops them. It spares the comparisons of long runs of repeats.
  static bool RepeatsLastStep(const MergeState& state) {
    return (state.lastTakenFrom & ~(state.input1.repeats | state.input2.repeats)) == 0;
  }

  // Lines that repeat the current one byte for byte would each be dropped
  // by the same step as it: they are passed over in one go, and the current
  // line becomes the last of them.
  static void PassOver(MergeInput& input, size_t count) {
    if (count == 0) return;
    input.line = input.key = SkipRepeats(input.reader, input.line, count);
  }

  // The same for pairs of such lines, one from each input.
  static void PassOverPairs(MergeState& state) {
    const size_t pairs = std::min(CountRepeats(state.input1.reader, state.input1.line),
                                  CountRepeats(state.input2.reader, state.input2.line));
    PassOver(state.input1, pairs);
    PassOver(state.input2, pairs);
  }

  static void MergeBoth(MergeState& state, bool ascending) {
    // Indexed rather than chosen by a branch: which input comes next is as
    // good as random.
    MergeInput* const next[2] = {&state.input2, &state.input1};
    while (state.input1.live && state.input2.live) {
      if (discard && RepeatsLastStep(state)) {
        if (state.lastTakenFrom == 3) {
          if (caseSensitive) PassOverPairs(state);
          TakeBoth(state);
        } else {
          MergeInput& input = *next[state.lastTakenFrom == 1];
          if (caseSensitive) PassOver(input, CountRepeats(input.reader, input.line));
          TakeLine(state, input);
        }
        continue;
      }
      const int order = CompareKeys(state.input1.key, state.input2.key);
      if (order == 0) {
        TakeBoth(state);
      } else {
        TakeLine(state, *next[(order < 0) == ascending]);
      }
    }
  }

  static void Merge(MergeState& state, bool ascending) {
    Advance(state.input1);
    // Input 2 takes part exactly when it was opened.
    if (state.input2.reader.fd >= 0) Advance(state.input2);
    SetLineEnd(state.output, OutputLineEnd(state));
    MergeBoth(state, ascending);
    while (state.input1.live) TakeLine(state, state.input1);
    while (state.input2.live) TakeLine(state, state.input2);
  }
};

// Calls step with the version of Steps that the request asks for.
template <typename Step>
void WithSteps(const MergeRequest& request, Step step) {
  if (request.caseSensitive) {
    request.discardDuplicates ? step(Steps<true, true>()) : step(Steps<true, false>());
  } else {
    request.discardDuplicates ? step(Steps<false, true>()) : step(Steps<false, false>());
  }
}

// Only a line still wanted for the repeat check stays in the reader's buffer.
void Prepare(const MergeRequest& request, MergeState& state) {
  state.lastTakenFrom = noStepYet;
  state.input1.bit = 1;
  state.input2.bit = 2;
  const bool keep = request.caseSensitive && request.discardDuplicates;
  state.input1.reader.keptLine = keep ? &state.input1.line : nullptr;
  state.input2.reader.keptLine = keep ? &state.input2.line : nullptr;
}

}  // namespace

MergeState StartMerge(int fd1, int fd2, int outputFd) {
  MergeState state;
  state.input1.reader = OpenLineReader(fd1);
  if (fd2 >= 0) state.input2.reader = OpenLineReader(fd2);
  state.output = OpenOutputWriter(outputFd);
  return state;
}

void MergeLists(const MergeRequest& request, MergeState& state) {
  Prepare(request, state);
  WithSteps(request, [&](auto steps) { steps.Merge(state, request.ascending); });
}
