// Configuration files: written from a command line, read in place of /R,
// and each way a file or its line is refused.

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "list_parse_support.h"

namespace {

// Parses the words and, for /W, writes the file: the code the run ends with.
ListMessageCode ParseAndWrite(const std::vector<std::string>& words, const ListPlaces& places) {
  // Only a parse whose outcome is writeConfig reaches WriteListConfig; every other outcome, a
  // plain merge included, hands back its refusal unchanged, so callers read the write result and
  // the parser's refusal through the same code and text fields.
  const ListParse parse = ParseWords(words, places);
  if (parse.outcome == ListOutcome::writeConfig) return WriteListConfig(parse);
  return parse.refusal;
}

TEST(ConfigFile, WrittenLineReadsBackAsTheSameRequest) {
  TempDirectory folder;
  const std::string file = folder / "daily.cfg";
  const std::vector<std::string> line{"old.lst", "/M", "M", "/K", "new.lst", "/M-MS", "/F5", "/F3RJ2",
                                      "/TDUPS.CAN+K", "/L=/var/tmp/a.log"};
  std::vector<std::string> withWrite = line;
  // The /W word goes in after "/M" "M", so the file must come out as the other ten words joined by
  // single blanks, with /W dropped and the split "/M" "M" still two words.
  withWrite.insert(withWrite.begin() + 3, "/W=" + file);
  const ListMessageCode written = ParseAndWrite(withWrite, NoConfigFolder());
  // Code 2 is the OK message that names the file written.
  EXPECT_EQ(written.code, 2);
  EXPECT_EQ(written.text, "OK:  configuration file \"" + file + "\" written.");
  EXPECT_EQ(ReadFile(file), "old.lst /M M /K new.lst /M-MS /F5 /F3RJ2 /TDUPS.CAN+K /L=/var/tmp/a.log\n");

  const ListParse direct = ParseWords(line);
  const ListParse read = ParseWords({"/R=" + file});
  ASSERT_EQ(read.outcome, ListOutcome::merge) << read.refusal.text;
  // Reading the file back through /R must build a request equal to the one from parsing the same
  // words typed directly.
  EXPECT_TRUE(read.request == direct.request);
}

TEST(ConfigFile, DefaultFileLivesInTheConfigFolderMadeWhenMissing) {
  TempDirectory folder;
  // The configFolder path does not exist yet; a bare /W must create it and write TWYNE.CFG inside.
  const ListPlaces places{folder / "config/twynelist"};
  const ListMessageCode written = ParseAndWrite({"a", "b", "/K", "/W"}, places);
  const std::string file = places.configFolder + "/TWYNE.CFG";
  EXPECT_EQ(written.text, "OK:  configuration file \"" + file + "\" written.");
  EXPECT_EQ(ReadFile(file), "a b /K\n");
  struct stat status{};
  ASSERT_EQ(stat(places.configFolder.c_str(), &status), 0);
  // Masking with 0777 keeps only the permission bits: the folder made must be open to its owner
  // alone.
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  // A lowercase /r with no file name reads TWYNE.CFG from the same folder.
  const ListParse read = ParseWords({"/r"}, places);
  EXPECT_EQ(read.request.fileNameCount, 2);
  EXPECT_TRUE(read.request.keepDuplicates);
}

TEST(ConfigFile, ParametersCountAsTypedInPlaceOfR) {
  TempDirectory folder;
  const std::string file = folder / "k.cfg";
  // The CRLF ending and the empty line after it are accepted; only the first line carries words.
  WriteFile(file, "a b /K /S2\r\n\n");
  // The file's words act as if typed where /R stands, so a later /K- undoes the file's /K, while
  // an earlier /K- is undone by it.
  EXPECT_FALSE(ParseWords({"/R=" + file, "/K-"}).request.keepDuplicates);
  EXPECT_TRUE(ParseWords({"/K-", "/R=" + file}).request.keepDuplicates);
  // A size from the file is changed only after "/S1".
  EXPECT_EQ(ParseWords({"/R=" + file, "/S3"}).refusal.code, 41);
  // After /S1 the size is back to its default, so /S3 is then accepted and gives three lines.
  EXPECT_EQ(ParseWords({"/R=" + file, "/S1", "/S3"}).request.recordSize.lines, 3);
  // The file's names count with those typed.
  EXPECT_EQ(ParseWords({"/R=" + file, "c"}).request.fileNameCount, 3);
  // Two names come from the file, so one typed name makes three and is allowed, while a fourth is
  // refused with code 23.
  EXPECT_EQ(ParseWords({"/R=" + file, "c", "d"}).refusal.code, 23);
  const std::vector<std::string> taken{"a", "b", "/K", "/S2", "/D"};
  // The parameters list holds the file's words spliced where /R stood, followed by /D; the /R word
  // itself is not kept.
  EXPECT_EQ(ParseWords({"/R=" + file, "/D"}).request.parameters, taken);
}

// Contents to write to the file and the refusal code expected on reading it, 0 when it is
// accepted.
struct FileCase {
  std::string contents;
  int code;
};

TEST(ConfigFile, RefusedFiles) {
  TempDirectory folder;
  const std::string file = folder / "x.cfg";
  // "a " plus 252 letters is a 254-character line and passes; one letter more gives 26. Help forms
  // and /R or /W forms give 27, a second line or a zero byte 30, an unknown option 54, and an
  // empty file 21.
  const FileCase cases[] = {
      {"a " + std::string(252, 'b'), 0},
      {"a " + std::string(253, 'b'), 26},
      {"a /H", 27},
      {"a ?", 27},
      {"a /HX", 27},
      {"a /RY", 27},
      {"a /W", 27},
      {"a\nb", 30},
      {std::string("a\0b", 3), 30},
      {"a /KX", 54},
      {"", 21},
  };
  for (const FileCase& c : cases) {
    WriteFile(file, c.contents);
    EXPECT_EQ(ParseWords({"/R=" + file}).refusal.code, c.code) << c.contents;
  }
  // The loop leaves its last case, the empty file, on disk, so this checks the text of code 21.
  EXPECT_EQ(ParseWords({"/R=" + file}).refusal.text, "no filename specified.");
  WriteFile(file, "a /H");
  EXPECT_EQ(ParseWords({"/R=" + file}).refusal.text,
            "cannot use option \"/R\", \"/W\", or Help in a configuration file.");
  WriteFile(file, "a\nb");
  EXPECT_EQ(ParseWords({"/R=" + file}).refusal.text, "error in configuration file \"" + file + "\".");
  // A directory given as the file is refused with the same code as a file of two lines.
  EXPECT_EQ(ParseWords({"/R=" + folder.path}).refusal.code, 30);
  // A pipe is refused at once instead of waited for.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // Opening a FIFO for reading blocks until a writer comes, so a reader that did not check the
  // file's type first would hang this test.
  EXPECT_EQ(ParseWords({"/R=" + folder / "pipe"}).refusal.code, 30);
}

TEST(ConfigFile, MissingAndUnreachableFiles) {
  TempDirectory folder;
  const std::string missing = folder / "none.cfg";
  EXPECT_EQ(ParseWords({"/R=" + missing}).refusal.text, "configuration file \"" + missing + "\" not found.");
  // ParseWords without places looks in a configuration folder under /nonexistent, so a bare /R
  // reports that default file as not found.
  EXPECT_EQ(ParseWords({"/R"}).refusal.text,
            "configuration file \"/nonexistent/twynelist-test-config/TWYNE.CFG\" not found.");
  WriteFile(folder / "plain", "a");
  const std::string throughFile = folder / "plain/x.cfg";
  // When a path runs through a plain file the message calls the path invalid, not the file
  // missing.
  EXPECT_EQ(ParseWords({"/R=" + throughFile}).refusal.text,
            "invalid path for configuration file \"" + throughFile + "\".");
}

TEST(ConfigFile, RefusedWrites) {
  TempDirectory folder;
  const std::string noFolder = folder / "no/such/x.cfg";
  // A folder that does not exist stops the write with the ERROR message.
  EXPECT_EQ(ParseAndWrite({"a", "/W=" + noFolder}, NoConfigFolder()).text,
            "ERROR:  configuration file \"" + noFolder + "\" not written.");
  const std::string file = folder / "x.cfg";
  // A name with a blank could not be read back as one parameter.
  EXPECT_EQ(ParseAndWrite({"my list", "/W=" + file}, NoConfigFolder()).code, 17);
  // 252 letters, a blank and "/K" make a 255-character line, one more than a file may hold, so the
  // write is refused with the same code 26 a read gives.
  EXPECT_EQ(ParseAndWrite({std::string(252, 'a'), "/K", "/W=" + file}, NoConfigFolder()).code, 26);
  // Everything is checked first, as for a merge; nothing is written.
  EXPECT_EQ(ParseAndWrite({"/K", "/W=" + file}, NoConfigFolder()).code, 21);
  EXPECT_EQ(ParseAndWrite({"a", "/B23", "/W=" + file}, NoConfigFolder()).code, 47);
  EXPECT_EQ(ParseAndWrite({"a", "/W=" + file, "/R"}, NoConfigFolder()).code, 29);
  EXPECT_EQ(ParseAndWrite({"a", "/W=" + file + "+"}, NoConfigFolder()).code, 59);
  struct stat status{};
  // None of the refused writes may leave the file behind.
  EXPECT_NE(stat(file.c_str(), &status), 0);
}

TEST(ConfigFile, RewritingReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempDirectory folder;
  const std::string file = folder / "x.cfg";
  WriteFile(file, std::string(300, 'z'));
  // A mode other than the one a new file would get, so the check below shows the rewrite keeps the
  // old file's permissions.
  chmod(file.c_str(), 0640);
  EXPECT_EQ(ParseAndWrite({"a", "/W=" + file}, NoConfigFolder()).code, 2);
  EXPECT_EQ(ReadFile(file), "a\n");
  struct stat status{};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path)) ++entries;
  // A single entry means the rewrite left nothing in the folder but the file itself.
  EXPECT_EQ(entries, 1u);
}

// The user's configuration folder from the environment, restored after.
struct SavedVariable {
  std::string name;
  std::string value;
  bool set;
  // Records whether the variable was set at all, so an unset variable is unset again rather than
  // restored as empty.
  explicit SavedVariable(const char* variable) : name(variable) {
    const char* current = getenv(variable);
    set = current != nullptr;
    if (set) value = current;
  }
  // Locals are destroyed in reverse order, so HOME is restored before XDG_CONFIG_HOME.
  ~SavedVariable() {
    if (set) {
      setenv(name.c_str(), value.c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
};

TEST(ConfigFile, ConfigFolderFromTheEnvironment) {
  const SavedVariable xdg("XDG_CONFIG_HOME");
  const SavedVariable home("HOME");
  setenv("HOME", "/home/someone", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  // An absolute XDG_CONFIG_HOME is used with twynelist appended.
  EXPECT_EQ(CurrentListPlaces().configFolder, "/cfg/twynelist");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  // A relative XDG_CONFIG_HOME is ignored and the folder falls back to .config under HOME, the
  // same as when the variable is unset.
  EXPECT_EQ(CurrentListPlaces().configFolder, "/home/someone/.config/twynelist");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(CurrentListPlaces().configFolder, "/home/someone/.config/twynelist");
}

}  // namespace
