/*
 * Keeps the run's reports: counts, an appended log, an appended trash file, and Verbose lines.
 * OpenRunReports opens the files and writes the log header; during the merge ReportDuplicate,
 * ReportErrorRecord and TrashRecord add counts and lines; CloseRunReports writes the totals and
 * the trash footer and closes both. From WatchRunReports until CloseRunReports, a file-level
 * pointer lets EndWatchedReports close the files when the run ends through EndList. Under Ctrl-C,
 * EndLogInHandler writes prepared last lines straight to the log's descriptor.
 */
#include "run_reports.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "full_path.h"
#include "ctrl_c.h"
#include "list_failures.h"

namespace {

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The 32-byte buffer holds the 19-character stamp and its terminator.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

FILE* OpenForAppending(const std::string& name, std::string_view kind) {
  FILE* file = std::fopen(name.c_str(), "a");
  if (file == nullptr) {
    // errno is saved at once, before FullPath or other calls can change it.
    const int error = errno;
    EndListOnError(error, true, kind, FullPath(name));
  }
  return file;
}

void Put(FILE* file, std::string_view text) { std::fwrite(text.data(), 1, text.size(), file); }

std::string FilesLine(const RunDescription& run) {
  std::string line;
  // Names are quoted and comma-separated: files a and b give "a", "b".
  for (int i = 0; i < run.fileCount; ++i) line += (i ? ", \"" : "\"") + run.fullNames[i] + "\"";
  return line;
}

void WriteLogHeader(FILE* log, const RunDescription& run) {
  Put(log, "twynelist run of " + Now() + "\n");
  Put(log, "  command line: " + run.commandLine + "\n");
  for (int i = 0; i < run.fileCount; ++i) {
    // With three files the last is labelled result; with one or two, every file is numbered, e.g.
    // three files give file 1, file 2, result.
    const bool result = i == run.fileCount - 1 && run.fileCount == 3;
    Put(log, std::string(result ? "  result: \"" : "  file " + std::to_string(i + 1) + ": \"") +
                 run.fullNames[i] + "\"\n");
  }
}

// Where a record stands, and its first line.
std::string RecordPlace(const Record& record) {
  return "file " + std::to_string(record.file) + " line " + std::to_string(record.lineNumber) + ": " +
         std::string(RecordLine(record, 0));
}

void ReportVerbose(RunReports& reports, const std::string& line) {
  if (reports.verboseToLog && reports.log) Put(reports.log, "  " + line + "\n");
  if (reports.verboseToScreen) WriteListMessage(line);
}

std::string KeyOf(const RunReports& reports, const Record& record) {
  const KeyRules& rules = *reports.rules;
  // Under a whole-record key or for an error record the whole text is written; otherwise fields
  // are joined by keyJoint, so "ab" and "cd" with ',' give "ab,cd".
  if (WholeRecordKey(rules) || record.error != RecordError::none) return std::string(RecordText(record));
  std::string key;
  for (int i = 0; i < rules.fieldCount; ++i) {
    if (i) key += reports.keyJoint;
    key += KeyFieldText(record, record.keys[i]);
  }
  return key;
}

void CloseFile(FILE*& file, const std::string& name, std::string_view kind) {
  // The error flag and errno are taken before fclose can change errno; a failed earlier write
  // reports its own error, otherwise fclose's.
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (std::fclose(file) != 0 || failed) {
    file = nullptr;
    EndListOnError(failed ? error : errno, true, kind, FullPath(name));
  }
  file = nullptr;
}

// The header waits for the line end of the merged list, which the trash
// file's lines share.
void PutTrashHeader(RunReports& reports) {
  if (reports.trashHeader.empty()) return;
  Put(reports.trash, reports.trashHeader + reports.trashLineEnd);
  reports.trashHeader.clear();
}

std::string Plural(uint64_t count, std::string_view one, std::string_view many) {
  // Plural(1, "record", "records") gives "1 record", and a count of 0 gives "0 records".
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A run that ends early: its counts may be part way, so only its code.
std::string EarlyEndLines(int exitCode) {
  return "  ended early\n  exit code: " + std::to_string(exitCode) + "\n\n";
}

// The reports a run that ends early closes; for the Ctrl-C handler, the
// log's descriptor (the log is unbuffered) and its last lines.
RunReports* watched = nullptr;
// Read by the signal handler, hence volatile sig_atomic_t; -1 means there is no log to write to.
volatile std::sig_atomic_t watchedLog = -1;
char interruptedEnd[64];
size_t interruptedEndLength = 0;

void StopWatching() {
  // watchedLog is cleared first, so a handler that runs from here on writes nothing to a log being
  // closed.
  watchedLog = -1;
  watched = nullptr;
  OnListEnd(nullptr);
}

void PutTrashFooter(RunReports& reports) {
  // The header goes first, so a trash file that got no records still has a header above its
  // footer.
  PutTrashHeader(reports);
  if (reports.trashBare) return;
  const std::string count = Plural(reports.counts.trashed, "record", "records");
  Put(reports.trash, "=== " + count + " ===" + reports.trashLineEnd);
}

void EndWatchedReports(int exitCode) {
  RunReports* reports = watched;
  // Watching stops before the files close, so if a failed CloseFile ends the run again, watched is
  // null and nothing is closed twice.
  StopWatching();
  if (reports == nullptr) return;
  if (reports->log) {
    Put(reports->log, EarlyEndLines(exitCode));
    CloseFile(reports->log, reports->logName, "log file");
  }
  if (reports->trash) {
    PutTrashFooter(*reports);
    CloseFile(reports->trash, reports->trashName, "trash file");
  }
}

}  // namespace

std::string LogFileName(const ListRequest& request) {
  if (!request.log.on && !(request.verbose.on && request.verbose.toLog)) return {};
  return request.log.fileName.empty() ? std::string(defaultLogName) : request.log.fileName;
}

std::string TrashFileName(const ListRequest& request) {
  if (!request.trash.on) return {};
  return request.trash.fileName.empty() ? std::string(defaultTrashName) : request.trash.fileName;
}

RunReports OpenRunReports(const ListRequest& request, const KeyRules& rules, const RunDescription& run) {
  RunReports reports;
  reports.rules = &rules;
  reports.duplicatesKept = request.keepDuplicates;
  const VerboseOption& verbose = request.verbose;
  const std::string logName = LogFileName(request);
  const bool logWanted = !logName.empty();
  if (verbose.on) {
    // With Verbose and no target named, lines go to the log when there is one and to the screen
    // only when there is none; quiet always keeps them off the screen.
    reports.verboseToLog = verbose.toLog || (!verbose.toScreen && logWanted);
    reports.verboseToScreen = !request.quiet && (verbose.toScreen || !logWanted);
    reports.verboseFirstCrossOnly = verbose.firstCrossFileOnly;
  }
  // Only the first delimiter character joins key fields.
  if (!request.delimiters.characters.empty()) reports.keyJoint = request.delimiters.characters[0];
  if (logWanted) {
    reports.logName = logName;
    reports.log = OpenForAppending(reports.logName, "log file");
    // Unbuffered, so that the Ctrl-C handler's last lines come after the rest.
    std::setvbuf(reports.log, nullptr, _IONBF, 0);
    WriteLogHeader(reports.log, run);
  }
  if (request.trash.on) {
    reports.trashName = TrashFileName(request);
    reports.trash = OpenForAppending(reports.trashName, "trash file");
    reports.trashKeysOnly = request.trash.keysOnly;
    reports.trashBare = request.trash.noHeaderFooter;
    // The header is built now with the opening time, and written later.
    if (!reports.trashBare) reports.trashHeader = "=== twynelist trash of " + Now() + ": " + FilesLine(run);
  }
  return reports;
}

void ReportDuplicate(RunReports& reports, const Record& record, bool cross, bool firstOfItsKey) {
  ++reports.counts.duplicates;
  if (!reports.verboseToLog && !reports.verboseToScreen) return;
  // Under first-cross-only, a duplicate is reported only if it is cross-file and the first of its
  // key.
  if (reports.verboseFirstCrossOnly && !(cross && firstOfItsKey)) return;
  ReportVerbose(reports, "duplicate in " + RecordPlace(record));
}

void ReportErrorRecord(RunReports& reports, const Record& record, RecordError error, std::string_view fate) {
  ++reports.counts.errors;
  // errorsStripped counts only the fate "stripped"; other fates count only in errors.
  if (fate == "stripped") ++reports.counts.errorsStripped;
  if (!reports.verboseToLog && !reports.verboseToScreen) return;
  ReportVerbose(reports, std::string(ErrorInfo(error).name) + " error, " + std::string(fate) + ", in " +
                             RecordPlace(record));
}


void TrashRecord(RunReports& reports, const Record& record) {
  // Without a trash file nothing is counted, so trashed stays 0.
  if (reports.trash == nullptr) return;
  PutTrashHeader(reports);
  ++reports.counts.trashed;
  if (reports.trashKeysOnly) {
    Put(reports.trash, KeyOf(reports, record) + reports.trashLineEnd);
    return;
  }
  for (size_t i = 0; i < RecordLineCount(record); ++i) {
    Put(reports.trash, RecordLine(record, i));
    Put(reports.trash, reports.trashLineEnd);
  }
}

std::string CountsLine(const RunCounts& counts, bool duplicatesKept) {
  // Reads from both inputs are summed; written is shown as a bare number.
  const uint64_t read = counts.read[0] + counts.read[1];
  return Plural(read, "record", "records") + " read, " + std::to_string(counts.written) + " written, " +
         Plural(counts.duplicates, "duplicate", "duplicates") + (duplicatesKept ? " kept, " : " stripped, ") +
         Plural(counts.errors, "error record", "error records") + ".";
}

void WatchRunReports(RunReports& reports) {
  watched = &reports;
  OnListEnd(EndWatchedReports);
  if (reports.log == nullptr) return;
  // The text is built here because the handler cannot build strings; it is filled before
  // watchedLog is set, so the handler never sees a descriptor without its text.
  interruptedEndLength = EarlyEndLines(ctrlCAbort).copy(interruptedEnd, sizeof interruptedEnd);
  watchedLog = fileno(reports.log);
}

void EndLogInHandler() {
  const int log = watchedLog;
  if (log < 0) return;
  // Only write is used in the handler; its result is dropped because nothing more can be done
  // there.
  const ssize_t ignored = write(log, interruptedEnd, interruptedEndLength);
  static_cast<void>(ignored);
}

void CloseRunReports(RunReports& reports, int exitCode, bool quiet) {
  // Watching stops first, so a CloseFile failure below does not also write the early-end lines.
  StopWatching();
  const RunCounts& c = reports.counts;
  if (reports.log) {
    Put(reports.log, "  records read: " + std::to_string(c.read[0] + c.read[1]) + " (file 1: " +
                         std::to_string(c.read[0]) + ", file 2: " + std::to_string(c.read[1]) + ")\n");
    Put(reports.log, "  records written: " + std::to_string(c.written) + "\n");
    Put(reports.log, std::string(reports.duplicatesKept ? "  duplicates kept: " : "  duplicates stripped: ") +
                         std::to_string(c.duplicates) + "\n");
    Put(reports.log, "  error records: " + std::to_string(c.errors) + ", stripped: " +
                         std::to_string(c.errorsStripped) + "\n");
    Put(reports.log, "  exit code: " + std::to_string(exitCode) + "\n\n");
    CloseFile(reports.log, reports.logName, "log file");
  }
  if (reports.trash) {
    PutTrashFooter(reports);
    CloseFile(reports.trash, reports.trashName, "trash file");
  }
  // The screen line is written only after both files closed without ending the run.
  if (!quiet) WriteListMessage(CountsLine(c, reports.duplicatesKept));
}
