// Build tool: turns the help text files (UTF-8, one screen line per file
// line) into a C++ table of code-page-437 lines, each padded with blanks to
// its page's width. A character without a code-page-437 form, a control
// character or broken UTF-8 becomes '?' and is counted, so that the texts'
// check test can name the page.
//
//   embed_help_texts OUTPUT.cpp NAME WIDTH FILE [NAME WIDTH FILE ...]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp437_unicode.h"

namespace {

struct Converted {
  std::string line;
  int foreign = 0;
};

// The length of the UTF-8 sequence led by byte b; 0 when b cannot lead one.
int SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

Converted ToCp437(const std::string& utf8) {
  Converted out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    char32_t c = length == 1 ? lead : (length == 0 ? 0 : lead & (0x7F >> length));
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    const auto cp437 = valid && c >= 32 && c != 127 ? Cp437Of(c) : std::nullopt;
    if (cp437) {
      out.line += static_cast<char>(*cp437);
    } else {
      out.line += '?';
      ++out.foreign;
    }
    i += valid ? length : 1;
  }
  return out;
}

// A C++ string literal: printable ASCII as it is, other bytes in octal.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += ch;
    } else if (b >= 32 && b < 127) {
      out += ch;
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", b);
      out += octal;
    }
  }
  return out + "\"";
}

bool EmbedFile(const std::string& name, std::size_t width, const std::string& path, std::ostream& code,
               std::ostream& table) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "embed_help_texts: cannot read " << path << "\n";
    return false;
  }
  int foreign = 0;
  std::size_t count = 0;
  code << "constexpr std::string_view " << name << "[] = {\n";
  for (std::string raw; std::getline(in, raw); ++count) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Converted c = ToCp437(raw);
    foreign += c.foreign;
    if (c.line.size() < width) c.line.resize(width, ' ');
    code << "    " << Literal(c.line) << ",\n";
  }
  // An empty file still needs an array of one element; it counts as none.
  if (count == 0) code << "    \"\",\n";
  code << "};\n";
  table << "    {\"" << name << "\", std::span<const std::string_view>(" << name << ", " << count << "), " << foreign
        << "},\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc - 2) % 3 != 0) {
    std::cerr << "usage: embed_help_texts OUTPUT.cpp [NAME WIDTH FILE]...\n";
    return 2;
  }
  std::ostringstream code, table;
  const int texts = (argc - 2) / 3;
  for (int i = 0; i < texts; ++i) {
    const char** at = const_cast<const char**>(argv + 2 + 3 * i);
    if (!EmbedFile(at[0], std::stoul(at[1]), at[2], code, table)) return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "// Made by embed_help_texts from src/help/content/texts; edit the texts, not this file.\n"
      << "#include \"help/content/help_texts.h\"\n\n#include <array>\n\nnamespace {\n"
      << code.str() << "const std::array<HelpText, " << texts << "> AllHelpTexts{{\n"
      << table.str() << "}};\n}  // namespace\n\n"
      << "const std::span<const HelpText> HelpTexts(AllHelpTexts);\n";
  return out ? 0 : 1;
}
