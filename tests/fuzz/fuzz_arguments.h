#pragma once
// A fuzz input read as a command line: zero bytes part the arguments.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  return arguments;
}
