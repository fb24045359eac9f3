/*
 * Splits a list into records on top of a line reader, with ReadRecord picking the end rule from
 * the reader's RecordSize. Every line passes through NextLineOf, which first hands back a held
 * look-ahead line and counts only lines it newly reads, so lineNumber never counts a line twice.
 * The while-rules must read one line past a record to learn that it ended; KeepLookAhead copies
 * that line into the reader so the next ReadRecord begins with it. ReadPlainLine takes the same
 * path, so skipped heading lines advance the count and use up any held line.
 */
#include "record_reader.h"

#include <cstring>
#include <utility>

namespace {

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool StartsWithMark(const RecordSize& size, std::string_view line) {
  if (size.markIsEmptyLine) return line.empty();
  return !line.empty() && line[0] == size.mark;
}

// Whether a line read after the record's first one joins it.
bool GoesOn(const RecordSize& size, std::string_view line) {
  if (size.kind == RecordKind::whileSpace) return line.starts_with(' ');
  return StartsWithMark(size, line);
}

// A held line was counted when it was first read, so only lines from ReadLine bump lineNumber; the
// held line's view points into r.lookAhead.
bool NextLineOf(RecordReader& r, std::string_view& line) {
  if (r.lookAheadHeld) {
    r.lookAheadHeld = false;
    line = std::string_view(r.lookAhead.data(), r.lookAheadSize);
    return true;
  }
  if (!ReadLine(r.lines, line)) return false;
  ++r.lineNumber;
  return true;
}

// The line stays, with the spare bytes AppendLine reads, until the next
// record starts with it.
void KeepLookAhead(RecordReader& r, std::string_view line) {
  // The buffer only grows, to twice the line plus copySlack: a 100-byte line in a smaller buffer
  // makes it 200 + copySlack bytes, so slightly longer lines that follow need no new allocation.
  if (r.lookAhead.size() < line.size() + copySlack) r.lookAhead.resize(2 * line.size() + copySlack);
  std::memcpy(r.lookAhead.data(), line.data(), line.size());
  r.lookAheadSize = line.size();
  r.lookAheadHeld = true;
}

// "B": blank and empty lines after the first are left out, but never the
// line that ends the record.
void AddInnerLine(RecordReader& r, Record& record, std::string_view line) {
  if (r.size.stripBlankLines && IsBlankLine(line)) return;
  AppendLine(record, line);
}

void ReadCountedLines(RecordReader& r, Record& record) {
  std::string_view line;
  // i starts at 1 because the first line is already in the record: with lines = 3, at most two
  // more are read, and a list that ends sooner gives a shorter record with no flag set.
  for (int i = 1; i < r.size.lines && NextLineOf(r, line); ++i) AddInnerLine(r, record, line);
}

void ReadUntilMark(RecordReader& r, Record& record, std::string_view first) {
  // A first line that already starts with the mark ends its own record, which then has one line.
  if (StartsWithMark(r.size, first)) return;
  std::string_view line;
  while (NextLineOf(r, line)) {
    if (StartsWithMark(r.size, line)) {
      // The marking line closes the record and joins it directly, so under "B" an empty-line mark
      // is not stripped.
      AppendLine(record, line);
      return;
    }
    AddInnerLine(r, record, line);
  }
  // Reaching the end of the list without a mark sets unended only for the empty-line mark; a
  // character mark leaves the record ended at the end of the list.
  record.unended = r.size.markIsEmptyLine;
}

void ReadWhileGoingOn(RecordReader& r, Record& record) {
  std::string_view line;
  while (NextLineOf(r, line)) {
    if (!GoesOn(r.size, line)) {
      // The stopping line belongs to the next record and is held for it, not added here.
      KeepLookAhead(r, line);
      return;
    }
    AddInnerLine(r, record, line);
  }
}

}  // namespace

RecordReader OpenRecordReader(int fd, const RecordSize& size) { return OpenRecordReader(OpenLineReader(fd), size); }

RecordReader OpenRecordReader(LineReader lines, const RecordSize& size) {
  RecordReader reader;
  reader.lines = std::move(lines);
  reader.size = size;
  return reader;
}

bool ReadPlainLine(RecordReader& reader, std::string_view& line) { return NextLineOf(reader, line); }

bool ReadRecord(RecordReader& r, Record& record) {
  // One-line records skip ClearRecord and AppendLine and go through SetOneLineRecord; at the end
  // of the list the record is still cleared before false is returned.
  if (r.size.kind == RecordKind::lines && r.size.lines == 1) {
    std::string_view line;
    if (!NextLineOf(r, line)) {
      ClearRecord(record);
      return false;
    }
    record.lineNumber = r.lineNumber;
    SetOneLineRecord(record, line);
    return true;
  }
  ClearRecord(record);
  std::string_view first;
  if (!NextLineOf(r, first)) return false;
  // A record's line number is that of its first line, taken before any further lines move the
  // count.
  record.lineNumber = r.lineNumber;
  AppendLine(record, first);
  switch (r.size.kind) {
    case RecordKind::lines: ReadCountedLines(r, record); break;
    case RecordKind::untilMark: ReadUntilMark(r, record, first); break;
    case RecordKind::whileSpace:
    case RecordKind::whileMark: ReadWhileGoingOn(r, record); break;
  }
  return true;
}
