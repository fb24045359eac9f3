// The line reader and the merge engine against a plain reference merge, for
// every option set, every line-end mix and read and write buffers of every size. The input:
// one byte of settings, one byte giving the length of list 1 (in units of the
// rest's size / 256), then the two lists.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../merge/engine_merge.h"
#include "../merge/reference_merge.h"
#include "merge_lists.h"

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

  const std::string merged = EngineMerge(text1, text2, request, bufferSize, bufferSize);
  if (merged != ReferenceMerge(SplitList(text1), SplitList(text2), request)) std::abort();
  return 0;
}
