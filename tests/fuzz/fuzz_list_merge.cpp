// The engine's record merge under random option sets. Input: two bytes
// choosing options, one byte giving where list 1 ends, then the two lists.
// The line merge and the record merge must agree wherever the line merge
// serves. Whole-line merges that let every record through (/E /EO /NS) must
// equal twyne's merge of the same lists; under any other set the merge must
// not fail, and when every record is kept (/K, errors written in place) the
// result must hold exactly the lines of the inputs, in some order.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../merge/engine_merge.h"
#include "../twynelist/list_engine_merge.h"
#include "list_command_line.h"
#include "merge_lists.h"

namespace {

// One bit of the two setting bytes each.
const char* const optionTable[] = {"/C", "/D", "/K", "/E", "/EO", "/NS", "/EA", "/EB",
                                   "/F2", "/F1D", "/F3DT", "/F1TM", "/F2RJ4", "/M,M", "/S", "/S-^M"};

// The same merge both ways: by the line merge where it can take the request,
// and by the record merge alone.
bool SameRuns(const ListEngineRun& a, const ListEngineRun& b) {
  return a.merged == b.merged && a.end.halted == b.end.halted && a.end.error == b.end.error &&
         a.end.file == b.end.file && a.end.line == b.end.line && a.counts.read == b.counts.read &&
         a.counts.written == b.counts.written && a.counts.duplicates == b.counts.duplicates;
}

std::string TwyneMerge(const ListRequest& list, std::string_view text1, std::string_view text2) {
  MergeRequest request;
  request.ascending = !list.descending;
  request.caseSensitive = !list.caseInsensitive;
  request.discardDuplicates = !list.keepDuplicates;
  request.fileNameCount = 2;
  return EngineMerge(text1, text2, request, readBufferSize, writeBufferSize);
}

// The lines with text, counted; a Ctrl-Z ends a list.
std::map<std::string, int> LinesWithText(std::string_view text, std::map<std::string, int> lines = {}) {
  text = text.substr(0, text.find('\x1A'));
  std::string line;
  for (const char c : text) {
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (line.find_first_not_of(" \t") != std::string::npos) ++lines[line];
    line.clear();
  }
  if (line.find_first_not_of(" \t") != std::string::npos) ++lines[line];
  return lines;
}

bool LetsEverythingThrough(const ListRequest& r) {
  return r.keyFields.empty() && r.recordSize == RecordSize{} && r.errors.keepOrder && r.noSequenceTest &&
         !r.errors.stripAll && !r.errors.stripEmptyAndBlank;
}

bool KeepsEveryRecord(const ListRequest& r) {
  return r.keepDuplicates && !r.errors.stripAll && !r.errors.stripEmptyAndBlank &&
         (r.errors.noHalt || r.errors.keepOrder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  std::vector<std::string_view> words{"one", "two"};
  const unsigned settings = data[0] | data[1] << 8;
  for (unsigned bit = 0; bit < 16; ++bit) {
    if (settings & (1u << bit)) words.push_back(optionTable[bit]);
  }
  const ListParse parse = ParseListCommandLine(words);
  if (parse.outcome != ListOutcome::merge) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
  const size_t split = rest.size() * data[2] / 256;
  const std::string_view text1 = rest.substr(0, split), text2 = rest.substr(split);

  const size_t readSize = size_t{16} << (data[2] % 8);
  const ListEngineRun outcome = RunListEngine(parse.request, text1, text2, readSize, false);
  if (!SameRuns(outcome, RunListEngine(parse.request, text1, text2, readSize, true))) std::abort();
  if (LetsEverythingThrough(parse.request) && outcome.merged != TwyneMerge(parse.request, text1, text2)) {
    std::abort();
  }
  if (!outcome.end.halted && KeepsEveryRecord(parse.request) &&
      LinesWithText(outcome.merged) != LinesWithText(text2, LinesWithText(text1))) {
    std::abort();
  }
  return 0;
}
