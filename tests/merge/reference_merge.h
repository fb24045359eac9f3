#pragma once
// The merge as the rules describe it, written plainly, for tests that hold the
// engine's results against it: ties go to file 1, a line is dropped when its
// key equals the key written last (unless duplicates are kept).

#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"
#include "merge_request.h"

struct ReferenceList {
  std::vector<std::string> lines;
  LineEnd firstLineEnd = LineEnd::None;
};

// CR LF, a lone CR and a lone LF end a line; Ctrl-Z ends the list; an unended
// last line counts unless it is empty.
inline ReferenceList SplitList(std::string_view text) {
  ReferenceList list;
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

inline std::string ReferenceKey(const std::string& line, bool caseSensitive) {
  std::string key = line;
  if (!caseSensitive) {
    for (char& c : key) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  return key;
}

inline int ReferenceCompare(const std::string& a, const std::string& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

inline std::string ReferenceMerge(const ReferenceList& one, const ReferenceList& two,
                                  const MergeRequest& request) {
  LineEnd first = one.firstLineEnd == LineEnd::None ? two.firstLineEnd : one.firstLineEnd;
  const std::string lineEnd = first == LineEnd::Lf ? "\n" : "\r\n";
  std::string out, lastKey;
  bool written = false;
  const auto take = [&](const std::string& line) {
    const std::string key = ReferenceKey(line, request.caseSensitive);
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
    const int order = ReferenceCompare(ReferenceKey(one.lines[i], request.caseSensitive),
                                       ReferenceKey(two.lines[j], request.caseSensitive));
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
