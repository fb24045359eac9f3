#include "help/colours/settings_block_position.h"

#include <link.h>

#include "help/colours/colour_scheme.h"

namespace {

struct Search {
  std::uintptr_t address;
  std::size_t size;
  std::optional<std::uint64_t> position;
};

int SearchMainProgram(dl_phdr_info* info, std::size_t, void* data) {
  auto& search = *static_cast<Search*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    // Only the part read from the file counts; the rest is zero-filled memory.
    if (search.address < start || search.address - start + search.size > segment.p_filesz) continue;
    search.position = segment.p_offset + (search.address - start);
  }
  return 1;  // the main program comes first; libraries are not ours to search
}

}  // namespace

std::optional<std::uint64_t> ProgramFilePosition(const void* address, std::size_t size) {
  Search search{reinterpret_cast<std::uintptr_t>(address), size, std::nullopt};
  dl_iterate_phdr(SearchMainProgram, &search);
  return search.position;
}

std::optional<std::uint64_t> SettingsBlockFilePosition() {
  return ProgramFilePosition(&TheSettingsBlock, sizeof TheSettingsBlock);
}
