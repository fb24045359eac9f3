#pragma once
// An exit code with its message, placeholders filled.

#include <string>

struct ListMessageCode {
  int code = 0;
  std::string text{};
};
