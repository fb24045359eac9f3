// The line reader and the merge engine against a plain reference merge, for
// every option set, every line-end mix and buffers of every size. The input:
// one byte of settings, one byte giving the length of list 1 (in units of the
// rest's size / 256), then the two lists.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../merge/memory_file.h"
#include "line_reader.h"
#include "merge_lists.h"

namespace {

struct List {
  std::vector<std::string> lines;
  LineEnd firstLineEnd = LineEnd::None;
};

// CR LF, a lone CR and a lone LF end a line; Ctrl-Z ends the list; an unended
// last line counts unless it is empty.
List Split(std::string_view text) {
  List list;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == 26) break;
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (list.firstLineEnd == LineEnd::None) list.firstLineEnd = c == '\n' ? LineEnd::Lf : LineEnd::CrLf;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    list.lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) list.lines.push_back(line);
  return list;
}

std::string Key(const std::string& line, bool caseSensitive) {
  std::string key = line;
  if (!caseSensitive) {
    for (char& c : key) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  return key;
}

int Compare(const std::string& a, const std::string& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The merge as the rules describe it: ties go to file 1, a line is dropped
// when its key equals the key written last (unless duplicates are kept).
std::string ReferenceMerge(const List& one, const List& two, const MergeRequest& request) {
  LineEnd first = one.firstLineEnd == LineEnd::None ? two.firstLineEnd : one.firstLineEnd;
  const std::string lineEnd = first == LineEnd::Lf ? "\n" : "\r\n";
  std::string out, lastKey;
  bool written = false;
  const auto take = [&](const std::string& line) {
    const std::string key = Key(line, request.caseSensitive);
    if (!written || key != lastKey) {
      lastKey = key;
      written = true;
      out += line + lineEnd;
    } else if (!request.discardDuplicates) {
      out += line + lineEnd;
    }
  };
  size_t i = 0, j = 0;
  while (i < one.lines.size() && j < two.lines.size()) {
    const int order = Compare(Key(one.lines[i], request.caseSensitive), Key(two.lines[j], request.caseSensitive));
    if (order == 0) {
      take(one.lines[i++]);
      if (!request.discardDuplicates) out += two.lines[j] + lineEnd;
      ++j;
    } else if ((order < 0) == request.ascending) {
      take(one.lines[i++]);
    } else {
      take(two.lines[j++]);
    }
  }
  while (i < one.lines.size()) take(one.lines[i++]);
  while (j < two.lines.size()) take(two.lines[j++]);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t settings = data[0];
  MergeRequest request;
  request.caseSensitive = !(settings & 1);
  request.ascending = !(settings & 2);
  request.discardDuplicates = !(settings & 4);
  request.fileNameCount = settings & 8 ? 1 : 2;
  const size_t bufferSize = size_t{1} << ((settings >> 4) % 12 + 6);  // 64 bytes to 128 KiB
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const size_t split = rest.size() * data[1] / 256;
  const std::string_view text1 = rest.substr(0, split);
  const std::string_view text2 = request.fileNameCount == 2 ? rest.substr(split) : std::string_view();

  const int fd1 = MemoryFile(text1);
  const int fd2 = request.fileNameCount == 2 ? MemoryFile(text2) : -1;
  const int out = MemoryFile("");
  std::string merged;
  {
    MergeState state = StartMerge(fd1, fd2, out);
    state.input1.reader = OpenLineReader(fd1, bufferSize);
    if (fd2 >= 0) state.input2.reader = OpenLineReader(fd2, bufferSize);
    MergeLists(request, state);
    FlushOutput(state.output);
    merged = MemoryFileContents(out);
  }
  close(fd1);
  if (fd2 >= 0) close(fd2);
  close(out);
  if (merged != ReferenceMerge(Split(text1), Split(text2), request)) std::abort();
  return 0;
}
