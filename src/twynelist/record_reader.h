#pragma once
// Reads a list record by record, as Record Size says where one ends: after
// n lines, while the next line starts with a space or a mark, or with a line
// that starts with a mark (an empty line for "^M").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"
#include "list_request.h"
#include "record.h"

struct RecordReader {
  LineReader lines;
  RecordSize size;
  uint64_t lineNumber = 0;  // lines read so far
  std::vector<char> lookAhead;  // a line read to see whether the record went on, spare bytes after it
  size_t lookAheadSize = 0;
  bool lookAheadHeld = false;
};

RecordReader OpenRecordReader(int fd, const RecordSize& size);
// Over a line reader already opened.
RecordReader OpenRecordReader(LineReader lines, const RecordSize& size);

// The next line of the list, counted, with nothing of records about it (for
// the heading lines that Begin on Line skips); false at the end of the list.
bool ReadPlainLine(RecordReader& reader, std::string_view& line);

// Fills record (its text, lines and first line's number); false at the end
// of the list. The keys are not looked at.
bool ReadRecord(RecordReader& reader, Record& record);
