// make_lists COUNT FILE1 FILE2 [DIGITS]: two sorted lists of COUNT random CR LF
// lines of 8 to 60 printable characters each, or, with DIGITS, of random
// numbers of that many digits (3 digits: every line repeated about a thousand
// times); the same every time (fixed seed).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RandomLines(std::mt19937_64& random, long count, int digits) {
  std::uniform_int_distribution<int> length(8, 60);
  std::uniform_int_distribution<int> character(' ', '~');
  std::uniform_int_distribution<int> digit('0', '9');
  std::vector<std::string> lines(static_cast<size_t>(count));
  for (std::string& line : lines) {
    line.resize(static_cast<size_t>(digits > 0 ? digits : length(random)));
    for (char& c : line) c = static_cast<char>(digits > 0 ? digit(random) : character(random));
  }
  std::sort(lines.begin(), lines.end());  // byte order, as LC_ALL=C sort
  return lines;
}

bool WriteList(const char* path, const std::vector<std::string>& lines) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  for (const std::string& line : lines) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputs("\r\n", file);
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: make_lists COUNT FILE1 FILE2 [DIGITS]\n");
    return 2;
  }
  const long count = std::atol(argv[1]);
  const int digits = argc == 5 ? std::atoi(argv[4]) : 0;
  std::mt19937_64 random(20240601);
  for (int i = 2; i <= 3; ++i) {
    if (!WriteList(argv[i], RandomLines(random, count, digits))) {
      std::perror(argv[i]);
      return 1;
    }
  }
  return 0;
}
