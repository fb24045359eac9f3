#pragma once
// A Help session printing into a fresh temporary directory, which is the
// current directory for the test, with no printer variables set and the C
// locale unless a test chooses another.
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "../session/session_fixture.h"

struct PrintTest : SessionTest {
  std::filesystem::path dir;
  std::filesystem::path oldDir;
  std::string oldPath;

  PrintTest();
  ~PrintTest() override;

  // Queues the keys one second apart (text as its characters).
  void Keys(const std::vector<KeyCode>& keys);
  // Runs the main loop over the keys, the start-up page skipped; ESCAPE is
  // added at the end.
  void Loop(const std::vector<KeyCode>& keys);
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  // The 80 characters of row y in the frame shown when the n-th key was read.
  std::string RowAtKey(std::size_t n, int y) const;
  // Whether any frame shown at a key read holds the text.
  bool Showed(const std::string& text) const;
};

// The keys that set up printing to TPHELP.TXT with a page length.
std::vector<KeyCode> ToFile(const std::string& pageLength);
std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b);
