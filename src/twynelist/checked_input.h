#pragma once
// One input of the merge as a stream of records that have passed the error
// tests: each record's keys found, empty, blank and faulty records told
// apart, the sequence test made against the last good record of the same
// file. Under No Halt on Error a faulty record is stripped, or handed on in
// the place where it was read; an out-of-sequence record is swapped with the
// one before it when that puts both in order. Halting, the stream stops at
// the first faulty record and says so.
//
// Unless the merge halts on errors, the last good record is held back until
// the next one is read, so that a pair typed the wrong way round can still be
// turned. Records change places
// by pointer, never by a copy, on the common path.

#include <array>

#include "key_rules.h"
#include "record.h"
#include "record_reader.h"
#include "run_reports.h"
#include "work_indicator.h"

struct ErrorPolicy {
  bool halt = true;
  bool stripAll = false;
  bool stripEmptyAndBlank = false;
  bool swap = true;          // turn a pair typed the wrong way round
  bool sequenceTest = true;
};

ErrorPolicy MakeErrorPolicy(const ListRequest& request);

// What the inputs share: the rules, the policy, the reports, and the first
// faulty record met when halting.
struct InputContext {
  const KeyRules& rules;
  ErrorPolicy policy;
  RunReports& reports;
  WorkIndicator& indicator;
  const Record* remembered = nullptr;  // the merge's last record written: not read over
  bool halted = false;
  RecordError haltError = RecordError::none;
  int haltFile = 0;
  uint64_t haltLine = 0;
};

// The records live in five slots and change roles by pointer; the spare one
// takes the place of a slot that the merge still remembers.
struct CheckedInput {
  RecordReader reader;
  int file = 1;
  std::array<Record, 5> slots{};
  bool live = false;      // head holds a record
  bool headGood = false;  // head is in sequence (no error record)
  Record* head = &slots[0];
  bool queued = false;    // an error record to hand on after head
  Record* next = &slots[1];
  bool holding = false;   // the last good record, not handed on yet
  Record* held = &slots[2];
  Record* incoming = &slots[3];
  Record* spare = &slots[4];
  const Record* lastGood = nullptr;  // what the sequence test compares with
  Record lastGoodCopy;    // when the held record went before its successor came
  bool handedOnAny = false;

  CheckedInput() = default;
  CheckedInput(const CheckedInput&) = delete;
  CheckedInput& operator=(const CheckedInput&) = delete;
};

// Moves on to the next record: head, live and headGood tell what it is.
// Halting, live is false and the context says why.
void AdvanceInput(CheckedInput& input, InputContext& context);
