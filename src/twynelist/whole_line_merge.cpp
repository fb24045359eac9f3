#include "whole_line_merge.h"

#include <cstring>

#include "key_buffer.h"
#include "key_order.h"

namespace {

struct WholeLineMerge {
  const MergeRequest& request;
  MergeState& state;
  WorkIndicator& indicator;
  KeyBuffer lastKey;  // with spare bytes after it, as the key comparison needs
  bool anythingWritten = false;
};

void Advance(WholeLineMerge& merge, MergeInput& input) {
  input.line = NextLine(input.reader);
  input.live = input.line.data() != nullptr;
  if (!input.live) return;
  CountRecord(merge.indicator);
  if (merge.request.caseSensitive) {
    input.key = input.line;
  } else {
    UpperCaseKey(input.upperKey, input.line);
    input.key = KeyText(input.upperKey);
  }
}

void RememberKey(KeyBuffer& last, std::string_view key) {
  MakeRoomForKey(last, key.size());
  std::memcpy(last.bytes.get(), key.data(), key.size());
  last.size = key.size();
}

void Take(WholeLineMerge& merge, MergeInput& input) {
  if (!merge.anythingWritten || !KeysEqual(input.key, KeyText(merge.lastKey))) {
    RememberKey(merge.lastKey, input.key);
    merge.anythingWritten = true;
    WriteLine(merge.state.output, input.line);
  } else if (!merge.request.discardDuplicates) {
    WriteLine(merge.state.output, input.line);
  }
  Advance(merge, input);
}

// File 1's first line end decides the merged list's, or file 2's when file 1
// has none: DOS lists stay DOS lists.
std::string_view OutputLineEnd(const MergeState& state) {
  LineEnd first = state.input1.reader.firstLineEnd;
  if (first == LineEnd::None) first = state.input2.reader.firstLineEnd;
  return first == LineEnd::Lf ? "\n" : "\r\n";
}

}  // namespace

void MergeWholeLines(const MergeRequest& request, MergeState& state, WorkIndicator& indicator) {
  WholeLineMerge merge{request, state, indicator, {}};
  Advance(merge, state.input1);
  if (state.input2.reader.fd >= 0) Advance(merge, state.input2);
  SetLineEnd(state.output, OutputLineEnd(state));
  while (state.input1.live && state.input2.live) {
    const int order = CompareKeys(state.input1.key, state.input2.key);
    if (order == 0) {
      // Equal keys: file 1's line, then file 2's, as a duplicate of it.
      Take(merge, state.input1);
      Take(merge, state.input2);
    } else {
      Take(merge, (order < 0) == request.ascending ? state.input1 : state.input2);
    }
  }
  while (state.input1.live) Take(merge, state.input1);
  while (state.input2.live) Take(merge, state.input2);
}
