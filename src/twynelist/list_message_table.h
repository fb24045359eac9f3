#pragma once
// The exit-code table as data: code and message with its placeholders.

#include <span>
#include <string_view>

struct ListMessageEntry {
  int code;
  std::string_view text;
};

std::span<const ListMessageEntry> ListMessageEntries();
