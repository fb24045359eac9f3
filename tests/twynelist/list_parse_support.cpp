#include "list_parse_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

ListPlaces NoConfigFolder() { return {"/nonexistent/twynelist-test-config"}; }

ListParse ParseWords(const std::vector<std::string>& words, const ListPlaces& places) {
  const std::vector<std::string_view> views(words.begin(), words.end());
  return ParseListCommandLine(views, places);
}

ConfigScratch::ConfigScratch() {
  std::string name = (std::filesystem::temp_directory_path() / "twynelist-test-XXXXXX").string();
  const char* made = mkdtemp(name.data());
  path = made ? made : "";
}

ConfigScratch::~ConfigScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void WriteWholeFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}
