#pragma once
// Where the settings block stands in the program file. No position is stored:
// the loadable segment that holds the block's run-time address gives it, so
// a rebuilt program finds its block by the same rule.
#include <cstddef>
#include <cstdint>
#include <optional>

// The file position of bytes at address..address + size of the running
// program's own image: the file offset of the loaded segment holding them
// plus their distance into it. None when they are not file-backed data of
// the main program (shared libraries, the zero-filled tail of a segment).
std::optional<std::uint64_t> ProgramFilePosition(const void* address, std::size_t size);

std::optional<std::uint64_t> SettingsBlockFilePosition();
