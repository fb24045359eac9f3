#pragma once
// The merge engine run on lists held in memory, through read and write
// buffers of the sizes given, for the tests and the fuzz target that hold
// its result against the reference merge.

#include <unistd.h>

#include <string>
#include <string_view>

#include "line_reader.h"
#include "memory_file.h"
#include "merge_lists.h"

inline std::string EngineMerge(std::string_view text1, std::string_view text2,
                               const MergeRequest& request, size_t readSize, size_t writeSize) {
  const int fd1 = MemoryFile(text1);
  const int fd2 = request.fileNameCount == 2 ? MemoryFile(text2) : -1;
  const int out = MemoryFile("");
  std::string merged;
  {
    MergeState state;
    state.input1.reader = OpenLineReader(fd1, readSize);
    if (fd2 >= 0) state.input2.reader = OpenLineReader(fd2, readSize);
    state.output = OpenOutputWriter(out, writeSize);
    MergeLists(request, state);
    FlushOutput(state.output);
    merged = MemoryFileContents(out);
  }
  close(fd1);
  if (fd2 >= 0) close(fd2);
  close(out);
  return merged;
}
