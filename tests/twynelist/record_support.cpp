/*
 * Builds the inputs of the record and key tests from plain texts. Option words become a
 * ListRequest by parsing them after "one two", and KeyRules are made from that request. A Record
 * is assembled line by line with AppendLine, and a list's records are read back through a
 * RecordReader over a file held in memory.
 */
#include "record_support.h"

#include <gtest/gtest.h>

#include "../merge/memory_file.h"
#include "list_parse_support.h"
#include "record_reader.h"

ListRequest RequestWith(const std::vector<std::string>& options) {
  std::vector<std::string> words{"one", "two"};
  words.insert(words.end(), options.begin(), options.end());
  const ListParse parse = ParseWords(words);
  // A refused parse fails the test, but the request is still returned so the caller can go on.
  EXPECT_EQ(parse.outcome, ListOutcome::merge) << parse.refusal.text;
  return parse.request;
}

KeyRules RulesWith(const std::vector<std::string>& options) { return MakeKeyRules(RequestWith(options)); }

Record RecordOf(const std::string& text, int file, uint64_t lineNumber) {
  Record record;
  ClearRecord(record);
  size_t begin = 0;
  for (;;) {
    // The text is split at every '\n', and what follows the last one is appended as a line even
    // when empty, so RecordOf("a\n") holds "a" and "".
    const size_t end = text.find('\n', begin);
    // The line with the spare bytes after it that AppendLine reads.
    const std::string line = text.substr(begin, end - begin) + std::string(copySlack, '\0');
    // The view leaves out the slack, so the record takes only the line's text.
    AppendLine(record, std::string_view(line).substr(0, line.size() - copySlack));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  record.file = file;
  record.lineNumber = lineNumber;
  return record;
}

std::vector<std::string> RecordsOf(const std::string& list, const ListRequest& request) {
  const int fd = MemoryFile(list);
  RecordReader reader = OpenRecordReader(fd, request.recordSize);
  std::vector<std::string> records;
  Record record;
  while (ReadRecord(reader, record)) records.emplace_back(RecordText(record));
  close(fd);
  return records;
}
