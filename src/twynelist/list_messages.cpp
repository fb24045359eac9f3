#include "list_messages.h"

#include <array>
#include <utility>

#include "list_message_table.h"

namespace {

// Each placeholder as the table writes it, and what it is filled with. The
// template is walked once, so a filled-in name is never looked at again.
using Placeholder = std::pair<std::string_view, std::string MessageFill::*>;
constexpr std::array<Placeholder, 6> placeholders{{
    {"\"fs1\"", &MessageFill::fs1},
    {"\"fs2\"", &MessageFill::fs2},
    {"\"fs\"", &MessageFill::fs},
    {"\"??\"", &MessageFill::option},
    {"\"n\"", &MessageFill::n},
    {"tf ", &MessageFill::tf},
}};

}  // namespace

std::string_view ListMessageTemplate(int code) {
  for (const ListMessageEntry& entry : ListMessageEntries()) {
    if (entry.code == code) return entry.text;
  }
  return {};
}

bool IsListExitCode(int code) { return code == 0 || !ListMessageTemplate(code).empty(); }

std::string ListMessage(int code, const MessageFill& fill) {
  const std::string_view text = ListMessageTemplate(code);
  std::string message;
  size_t i = 0;
  while (i < text.size()) {
    bool filled = false;
    for (const auto& [token, field] : placeholders) {
      if (!text.substr(i).starts_with(token)) continue;
      const std::string& value = fill.*field;
      if (token.front() == '"') {
        message += '"' + value + '"';
      } else {
        message += value + ' ';  // tf, the kind of file before its name
      }
      i += token.size();
      filled = true;
      break;
    }
    if (!filled) message += text[i++];
  }
  return message;
}
