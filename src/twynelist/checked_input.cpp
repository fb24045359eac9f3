#include "checked_input.h"

#include <utility>

#include "key_compare.h"
#include "key_fields.h"

namespace {

bool Stripped(const ErrorPolicy& policy, RecordError error) {
  return policy.stripAll || (policy.stripEmptyAndBlank && IsEmptyOrBlank(error));
}

void Halt(CheckedInput& input, InputContext& context) {
  context.halted = true;
  context.haltError = input.incoming->error;
  context.haltFile = input.file;
  context.haltLine = input.incoming->lineNumber;
  input.live = false;
}

// Swapping an out-of-sequence record with the held one puts both in order
// when it does not go below the record handed on before them.
bool Swappable(const CheckedInput& input, const InputContext& context) {
  if (!context.policy.swap || !input.holding) return false;
  if (!input.handedOnAny) return true;
  return input.headGood && CompareRecordKeys(context.rules, *input.incoming, *input.head) >= 0;
}

void HandOn(CheckedInput& input, Record*& record, bool good) {
  std::swap(input.head, record);
  input.live = true;
  input.headGood = good;
  input.handedOnAny = true;
}

// The held record goes first; the error record, queued, right after it.
void HandOnInPlace(CheckedInput& input) {
  if (input.holding) {
    HandOn(input, input.held, true);
    CopyRecord(input.lastGoodCopy, *input.head);
    input.lastGood = &input.lastGoodCopy;
    input.holding = false;
    std::swap(input.next, input.incoming);
    input.queued = true;
    return;
  }
  HandOn(input, input.incoming, false);
}

bool OutOfSequence(CheckedInput& input, const InputContext& context) {
  if (!context.policy.sequenceTest || input.lastGood == nullptr) return false;
  const int order = CompareRecordKeys(context.rules, *input.incoming, *input.lastGood);
  input.incoming->comparedLine = input.lastGood->lineNumber;
  input.incoming->sameKeyAsCompared = order == 0;
  return order < 0;
}

bool ReadNext(CheckedInput& input, InputContext& context) {
  if (input.incoming == context.remembered) std::swap(input.incoming, input.spare);
  if (!ReadRecord(input.reader, *input.incoming)) return false;
  input.incoming->file = input.file;
  ++context.reports.counts.read[input.file - 1];
  CountRecord(context.indicator);
  FindKeys(context.rules, *input.incoming);
  return true;
}

// The end of the list: a held record is the last one handed on.
void AtEnd(CheckedInput& input) {
  if (input.holding) {
    HandOn(input, input.held, true);
    input.holding = false;
    return;
  }
  input.live = false;
}

// An error record: halt, strip, or hand on in place. True when handed on.
bool TakeErrorRecord(CheckedInput& input, InputContext& context) {
  const RecordError error = input.incoming->error;
  if (context.policy.halt) {
    Halt(input, context);
    return true;
  }
  if (Stripped(context.policy, error)) {
    ReportErrorRecord(context.reports, *input.incoming, error, "stripped");
    TrashRecord(context.reports, *input.incoming);
    return false;
  }
  ReportErrorRecord(context.reports, *input.incoming, error, "written");
  HandOnInPlace(input);
  return true;
}

}  // namespace

ErrorPolicy MakeErrorPolicy(const ListRequest& request) {
  const ErrorOptions& e = request.errors;
  ErrorPolicy policy;
  policy.halt = !(e.noHalt || e.stripAll || e.stripEmptyAndBlank || e.keepOrder);
  policy.stripAll = e.stripAll;
  policy.stripEmptyAndBlank = e.stripEmptyAndBlank;
  policy.swap = !policy.halt && !e.keepOrder && !e.stripAll;
  policy.sequenceTest = !request.noSequenceTest;
  return policy;
}

void AdvanceInput(CheckedInput& input, InputContext& context) {
  if (input.queued) {
    input.queued = false;
    HandOn(input, input.next, false);
    return;
  }
  while (!context.halted) {
    if (!ReadNext(input, context)) return AtEnd(input);
    if (input.incoming->error == RecordError::none && OutOfSequence(input, context)) {
      if (Swappable(input, context)) {
        ReportErrorRecord(context.reports, *input.incoming, RecordError::sequence, "swapped");
        return HandOn(input, input.incoming, true);
      }
      input.incoming->error = RecordError::sequence;
    }
    if (input.incoming->error != RecordError::none) {
      if (TakeErrorRecord(input, context)) return;
      continue;
    }
    // Halting, nothing is ever swapped, so nothing is held back either: the
    // records read are those merged, and one ahead.
    if (context.policy.halt) {
      HandOn(input, input.incoming, true);
      input.lastGood = input.head;
      return;
    }
    const bool handOn = input.holding;
    if (handOn) HandOn(input, input.held, true);
    std::swap(input.held, input.incoming);
    input.holding = true;
    input.lastGood = input.held;
    if (handOn) return;
  }
}
