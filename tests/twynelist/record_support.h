#pragma once
// For the tests of records and keys: a request from option words, the
// records of a list held in memory, and a record's keys as texts.

#include <string>
#include <vector>

#include "key_rules.h"
#include "list_request.h"
#include "record.h"

// Numbers at random, the same run for the same first state, for tests that
// make their lists at random.
struct Random {
  unsigned state;
  unsigned Next(unsigned below) {
    state = state * 1103515245 + 12345;
    return (state >> 16) % below;
  }
};

// The request of "one two" followed by the options; a refused option fails
// the test.
ListRequest RequestWith(const std::vector<std::string>& options);

KeyRules RulesWith(const std::vector<std::string>& options);

// A record of one or more lines given as one text joined by '\n'.
Record RecordOf(const std::string& text, int file = 1, uint64_t lineNumber = 1);

// Every record of the list under the request's record size, each as its
// lines joined by '\n'.
std::vector<std::string> RecordsOf(const std::string& list, const ListRequest& request);
