/*
 * Runs each print test in a fresh mkdtemp directory. The constructor saves the old working
 * directory and PATH, moves into the new directory, clears the three printer variables, forces the
 * C locale, and resets the global print channel and printer port; the destructor undoes these and
 * deletes the directory. Loop calls TypeAhead, queues each key through Arrive, adds an ESCAPE to
 * leave Help, and only then runs the main loop, so every key is queued before the loop reads the
 * first.
 */
#include "print_fixture.h"

#include <cstdlib>

#include "help/print/print_channel.h"
#include "help/session/help_main_loop.h"
#include "help/print/printer_ports.h"

PrintTest::PrintTest() {
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array rather than a
  // string literal.
  char pattern[] = "/tmp/twyne-print-XXXXXX";
  dir = mkdtemp(pattern);
  oldDir = std::filesystem::current_path();
  // getenv may return null; an unset PATH is saved as empty, and the destructor then restores PATH
  // as an empty string.
  oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  std::filesystem::current_path(dir);
  for (const char* name : {"TWYNEPRO_LPT1", "TWYNEPRO_LPT2", "TWYNEPRO_LPT3"}) unsetenv(name);
  setenv("LC_ALL", "C", 1);
  ThePrintChannel = PrintChannel{};
  PrinterPort = 0;
}

PrintTest::~PrintTest() {
  ThePrintChannel = PrintChannel{};
  for (const char* name : {"TWYNEPRO_LPT1", "TWYNEPRO_LPT2", "TWYNEPRO_LPT3"}) unsetenv(name);
  unsetenv("LC_ALL");
  setenv("PATH", oldPath.c_str(), 1);
  std::filesystem::current_path(oldDir);
  std::filesystem::remove_all(dir);
}

void PrintTest::Keys(const std::vector<KeyCode>& keys) {
  for (KeyCode key : keys) Arrive({key});
}

void PrintTest::Loop(const std::vector<KeyCode>& keys) {
  TypeAhead();
  Keys(keys);
  Keys({Key::Escape});
  HelpMainLoop(session);
}

std::string PrintTest::RowAtKey(std::size_t n, int y) const {
  // An n past the recorded key reads returns a marker text instead of indexing out of range, so a
  // failed comparison shows that the read never happened.
  if (n >= terminal.framesAtKeyReads.size()) return "(no such key read)";
  return Picture(terminal.framesAtKeyReads[n], y);
}

bool PrintTest::Showed(const std::string& text) const {
  for (const Screen& frame : terminal.framesAtKeyReads) {
    // Screen rows count from 1, and all 25 are searched.
    for (int y = 1; y <= 25; ++y) {
      if (Picture(frame, y).find(text) != std::string::npos) return true;
    }
  }
  return false;
}

std::vector<KeyCode> ToFile(const std::string& pageLength) {
  std::vector<KeyCode> keys{'F'};
  for (char digit : pageLength) keys.push_back(static_cast<KeyCode>(digit));
  // ToFile("60") gives F, '6', '0', RETURN, RETURN: the first RETURN saves the page length and the
  // second accepts the file dialog.
  return keys + std::vector<KeyCode>{Key::Return, Key::Return};
}

std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b) {
  for (KeyCode key : b) a.push_back(key);
  return a;
}

