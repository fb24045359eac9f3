#pragma once
// What a run tells about itself: the counts at the end, the log file, the
// trash file, and Verbose's list of duplicates and error records.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "key_rules.h"
#include "list_request.h"
#include "record.h"

struct RunCounts {
  std::array<uint64_t, 2> read{};  // records, per input
  uint64_t written = 0;
  uint64_t duplicates = 0;         // stripped, or kept under /K
  uint64_t errors = 0;             // error records met
  uint64_t errorsStripped = 0;
  uint64_t trashed = 0;
};

struct RunReports {
  RunCounts counts;
  bool duplicatesKept = false;
  FILE* log = nullptr;
  FILE* trash = nullptr;
  bool verboseToLog = false;
  bool verboseToScreen = false;
  bool verboseFirstCrossOnly = false;
  bool trashKeysOnly = false;
  bool trashBare = false;  // "+N": no header or footer
  std::string trashHeader;   // written before the first record or the footer
  char keyJoint = ' ';     // between key fields written under "+K"
  std::string trashLineEnd = "\n";
  const KeyRules* rules = nullptr;
  std::string logName;
  std::string trashName;
};

// The names of the run's files, full, and its parameters, for the log and
// the trash file's header.
struct RunDescription {
  std::array<std::string, 3> fullNames;
  int fileCount = 0;
  std::string commandLine;
};

// The log file the run writes to (the log is on, or Verbose asks for it
// with "L"), and the trash file; empty when there is none.
std::string LogFileName(const ListRequest& request);
std::string TrashFileName(const ListRequest& request);

// Opens (appending, created when missing) the log and trash files the
// request asks for, and writes their headers; a file that cannot be opened
// ends the run with its code (3-6). Without them, reports need no files.
RunReports OpenRunReports(const ListRequest& request, const KeyRules& rules, const RunDescription& run);

// A duplicate met: cross when it and the record it repeats come from
// different files; reported under Verbose.
void ReportDuplicate(RunReports& reports, const Record& record, bool cross, bool firstOfItsKey);

// An error record met under No Halt on Error, and what became of it.
void ReportErrorRecord(RunReports& reports, const Record& record, RecordError error, std::string_view fate);

// A record left out of the result goes to the trash file, when it is on.
void TrashRecord(RunReports& reports, const Record& record);

// Writes the counts and the exit code to the log and the trash file's
// footer, closes both, and, unless quiet, writes the counts to standard
// error. A write that failed ends the run (80, or 3-6).
void CloseRunReports(RunReports& reports, int exitCode, bool quiet);

// From here until CloseRunReports, a run that ends early (EndList, or
// Ctrl-C) still ends its log with its exit code, and its trash file with
// the footer. reports must stay where it is.
void WatchRunReports(RunReports& reports);

// For the Ctrl-C handler: writes the log's last lines, made beforehand, for
// exit code 84. Safe in a signal handler.
void EndLogInHandler();

// The counts as the screen shows them.
std::string CountsLine(const RunCounts& counts, bool duplicatesKept);
