#include "list_command_line.h"

ListParse ParseListCommandLine(std::span<const std::string_view>, const ListPlaces&) {
  return {};
}
