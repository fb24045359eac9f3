// The colour save end to end: a copy of the built help program in a folder
// of its own, driven in tmux at 80 x 25.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <optional>
#include <thread>
#include <unistd.h>

#include "colour_test_files.h"
#include "help/colours/factory_colours.h"
#include "tmux_session.h"
#include "../enter_help.h"

namespace {

namespace fs = std::filesystem;

// Given as the skip reason when ReadOnlyFolders finds no way to lock a folder.
const char* CannotLock = "nothing here makes a folder unwritable for root (unshare -m, chattr +i)";
const char* SaveFailed = " Error during save; changes aren't permanent.  Press any key to continue. ";

// Returns a value-initialised T when the bytes would run past the image's end. A short or
// malformed file then gives zero counts, and the loops below do nothing instead of reading outside
// the string.
template <class T>
T At(const std::string& image, std::uint64_t offset) {
  T value{};
  if (offset + sizeof value <= image.size()) std::memcpy(&value, image.data() + offset, sizeof value);
  return value;
}

// Looks only in static symbol tables, reading names from the string table that each one's sh_link
// gives. The first exact match returns its address, and a program with no such table gives
// nullopt.
std::optional<std::uint64_t> SymbolAddress(const std::string& image, std::string_view name) {
  const auto header = At<Elf64_Ehdr>(image, 0);
  for (int i = 0; i < header.e_shnum; ++i) {
    const auto symbols = At<Elf64_Shdr>(image, header.e_shoff + i * header.e_shentsize);
    if (symbols.sh_type != SHT_SYMTAB) continue;
    const auto names = At<Elf64_Shdr>(image, header.e_shoff + symbols.sh_link * header.e_shentsize);
    const std::uint64_t end = symbols.sh_offset + symbols.sh_size;
    for (std::uint64_t at = symbols.sh_offset; at < end; at += sizeof(Elf64_Sym)) {
      const auto symbol = At<Elf64_Sym>(image, at);
      if (names.sh_offset + symbol.st_name >= image.size()) continue;
      // The pointer becomes a string_view ending at the NUL, so only the whole name matches, not a
      // prefix.
      if (image.c_str() + names.sh_offset + symbol.st_name == name) return symbol.st_value;
    }
  }
  return std::nullopt;
}

struct BlockPlace {
  std::uint64_t position;
  bool writable;  // a writable segment and not made read-only after relocation
};

// The rule, read from the file alone: the loadable segment whose file-backed
// part holds the block's address, its file offset plus the block's distance
// into it.
std::optional<BlockPlace> BlockPlaceByTheRule(const std::string& image) {
  const auto address = SymbolAddress(image, "TheSettingsBlock");
  if (!address) return std::nullopt;
  const auto header = At<Elf64_Ehdr>(image, 0);
  std::optional<BlockPlace> place;
  bool readOnlyAfterStart = false;
  for (int i = 0; i < header.e_phnum; ++i) {
    const auto segment = At<Elf64_Phdr>(image, header.e_phoff + i * header.e_phentsize);
    const std::uint64_t end = *address + sizeof(SettingsBlock);
    const bool holds = *address >= segment.p_vaddr && end <= segment.p_vaddr + segment.p_filesz;
    if (holds && segment.p_type == PT_LOAD)
      place = BlockPlace{segment.p_offset + (*address - segment.p_vaddr), (segment.p_flags & PF_W) != 0};
    if (holds && segment.p_type == PT_GNU_RELRO) readOnlyAfterStart = true;
  }
  if (place && readOnlyAfterStart) place->writable = false;
  return place;
}

// O_EXCL also fails on an existing .probe, so true means a new file was both made and removed
// here.
bool Creatable(const fs::path& folder) {
  const fs::path probe = folder / ".probe";
  const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Folders the program may not write, even when the tests run as root, whom
// permissions do not stop: a read-only bind mount in a mount namespace of the
// program's own, or else the immutable attribute. `how` is empty when nothing
// here can do it.
struct ReadOnlyFolders {
  std::vector<fs::path> folders;
  std::string how;
  bool permissionsChanged = false;
  bool madeImmutable = false;

  // The final check clears how when a probe file can still be made, for every method but mount. A
  // bind mount exists only inside the namespace that Wrap makes, so from here the folder stays
  // writable. For chattr, how is set only when the command succeeds.
  explicit ReadOnlyFolders(std::vector<fs::path> list) : folders(std::move(list)) {
    if (::geteuid() != 0) {
      permissionsChanged = true;
      for (const fs::path& f : folders) fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
      how = "permissions";
    } else if (MountWorks()) {
      how = "mount";
    } else {
      madeImmutable = true;
      if (std::system(("chattr +i" + Joined() + " 2>/dev/null").c_str()) == 0) how = "chattr";
    }
    for (const fs::path& f : folders) {
      if (how != "mount" && Creatable(f)) how.clear();
    }
  }
  // Undone before the temporary folder is removed.
  ~ReadOnlyFolders() {
    if (madeImmutable) {
      [[maybe_unused]] const int undone = std::system(("chattr -i" + Joined() + " 2>/dev/null").c_str());
    }
    if (permissionsChanged)
      for (const fs::path& f : folders) fs::permissions(f, fs::perms::owner_all);
  }

  // Folders /t/bin and /t/config give " /t/bin /t/config", ready to follow "chattr +i"; the paths
  // are not quoted.
  std::string Joined() const {
    std::string all;
    for (const fs::path& f : folders) all += " " + f.string();
    return all;
  }
  std::string Mounts() const {
    std::string mounts;
    for (const fs::path& f : folders) {
      mounts += "mount --bind -o ro " + f.string() + " " + f.string() + " && ";
    }
    return mounts;
  }
  // True only when the mounts succeed and touch then fails, inside a throwaway namespace. The
  // probe is removed in case touch wrote into the real folder. folders must not be empty.
  bool MountWorks() const {
    const fs::path file = folders[0] / ".probe";
    const std::string probe = "unshare -m sh -c '" + Mounts() + "! touch " + file.string() + "'";
    const bool works = std::system((probe + " >/dev/null 2>&1").c_str()) == 0;
    fs::remove(folders[0] / ".probe");
    return works;
  }
  // The program's command, run where the folders cannot be written.
  std::string Wrap(const std::string& command) const {
    if (how != "mount") return command;
    return "unshare -m sh -c '" + Mounts() + "exec " + command + "'";
  }
};

struct ColourSave : ::testing::Test {
  TempFolder folder;
  fs::path bin = folder.path / "bin";
  fs::path program = bin / "twynepro";
  fs::path config = folder.path / "config";

  void SetUp() override {
    ASSERT_TRUE(TmuxInstalled()) << "tmux is needed: run scripts/install-deps";
    fs::create_directories(bin);
    fs::create_directories(config);
    fs::copy_file(TWYNEPRO_PROGRAM, program);
  }

  // XDG_CONFIG_HOME sends a user copy into config, where the locked-bin test finds
  // config/twynepro/colours. The echoed status is what Leave waits for, and the sleep keeps the
  // pane open so the last screen can still be captured.
  std::string Command(const ReadOnlyFolders* locked = nullptr) const {
    const std::string run = "env XDG_CONFIG_HOME=" + config.string() + " " + program.string();
    return "cd " + folder.path.string() + "; " + (locked ? locked->Wrap(run) : run) +
           "; echo \"exit status $?\"; exec sleep 600";
  }
};

// Each key waits for its effect before the next: keys typed ahead are dropped.
void SendAndWaitForChange(const TmuxSession& tmux, std::string_view key) {
  // Gives up after 500 tries 10 ms apart, about five seconds, without reporting whether anything
  // changed.
  const auto before = CaptureStyledRows(tmux);
  SendKeys(tmux, {key});
  for (int tries = 0; tries < 500 && CaptureStyledRows(tmux) == before; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool WaitUntilGone(const TmuxSession& tmux, std::string_view text) {
  for (int tries = 0; tries < 500; ++tries) {
    bool shown = false;
    for (const std::string& row : CaptureRows(tmux)) shown = shown || row.find(text) != std::string::npos;
    if (!shown) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The selection bar is the last entry: Up from the first, one step of the
// space bar takes it from red to magenta, and RETURN accepts.
void MakeTheBarMagentaAndAccept(const TmuxSession& tmux) {
  ASSERT_TRUE(EnterHelp(tmux));
  SendKeys(tmux, {"F4"});
  ASSERT_TRUE(WaitForText(tmux, "RETURN saves colors", 5));
  SendAndWaitForChange(tmux, "Up");
  SendAndWaitForChange(tmux, "Space");
  // Not waited on here: each caller waits for the editor to go or for the failure message.
  SendKeys(tmux, {"Enter"});
}

// A frame may reach tmux in parts: the bar's row is waited for.
bool BarIsMagenta(const TmuxSession& tmux) {
  for (int tries = 0; tries < 500; ++tries) {
    // Row 11 is counted from 0. The styled capture keeps the escape sequences, so a background
    // code directly before the bar's text shows the bar's colour.
    const std::string bar = CaptureStyledRows(tmux)[11];
    // The PC's magenta in 16 colours, from the 256-colour palette, or exact.
    for (const char* magenta : {"[45m", "48;5;127m", "48;2;170;0;170m"})
      if (bar.find(std::string(magenta) + " Overview          ") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Escape ends the program; the echo from Command shows status 0 only on a clean exit.
void Leave(const TmuxSession& tmux) {
  SendKeys(tmux, {"Escape"});
  ASSERT_TRUE(WaitForText(tmux, "exit status 0"));
}

// The factory table with entry 16, the bar, at 5, as the editor should write it after one step of
// the space bar.
std::string SavedBlockBytes() {
  ColourTable saved = FactoryColours;
  Entry(saved, 16) = 5;
  return BlockBytes(SavedBlock(saved));
}

// Change time is left out because writing the file changes it; mode is checked separately where
// needed.
bool SameTimes(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Before the run, the rule must find the block in a writable segment. That segment must hold the
// built block, the factory colours with the other fields empty or zero, so any later difference is
// the save's.
TEST_F(ColourSave, TheColoursGoIntoTheProgramFileAndShowOnTheNextStart) {
  const std::string before = FileBytes(program);
  const struct stat factsBefore = FileFacts(program);
  const auto place = BlockPlaceByTheRule(before);
  ASSERT_TRUE(place) << "the program's symbol table names the block, in file-backed data";
  EXPECT_TRUE(place->writable) << "the first run changes the block in memory";
  const std::optional<std::uint64_t> position = place->position;
  const SettingsBlock built{FactoryColours, {}, 0};
  ASSERT_EQ(before.substr(*position, sizeof(SettingsBlock)), BlockBytes(built));
  {
    TmuxSession tmux(Command());
    MakeTheBarMagentaAndAccept(tmux);
    ASSERT_TRUE(WaitUntilGone(tmux, "RETURN saves colors"));
    ASSERT_TRUE(WaitForText(tmux, "F10 enters Command"));
    EXPECT_TRUE(BarIsMagenta(tmux));
    Leave(tmux);
  }
  const std::string after = FileBytes(program);
  const struct stat facts = FileFacts(program);
  EXPECT_TRUE(SameTimes(facts, factsBefore)) << "same size, date and time";
  EXPECT_EQ(facts.st_mode, factsBefore.st_mode);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(after.compare(0, *position, before, 0, *position) == 0) << "nothing before the block changed";
  const std::size_t end = *position + sizeof(SettingsBlock);
  EXPECT_TRUE(after.compare(end, std::string::npos, before, end, std::string::npos) == 0) << "nor after it";
  EXPECT_EQ(after.substr(*position, sizeof(SettingsBlock)), SavedBlockBytes());
  EXPECT_EQ(FolderListing(bin), "twynepro\n");
  EXPECT_EQ(FolderListing(config), "") << "no user copy when the program file can be written";

  // A second start must show the saved colour and must not rewrite the file: its bytes and times
  // stay as the first run left them.
  TmuxSession again(Command());
  ASSERT_TRUE(EnterHelp(again));
  EXPECT_TRUE(BarIsMagenta(again)) << "the saved colours, not the defaults copied again";
  Leave(again);
  EXPECT_TRUE(FileBytes(program) == after);
  EXPECT_TRUE(SameTimes(FileFacts(program), facts));
}

// Only bin is locked, so the program file can't be written while config can. The colours must land
// in the user's copy, the program must keep its bytes and times, and the next start must read the
// colours back.
TEST_F(ColourSave, AProgramFolderThatCannotBeWrittenGivesTheUsersOwnCopy) {
  const std::string before = FileBytes(program);
  const struct stat factsBefore = FileFacts(program);
  const ReadOnlyFolders locked({bin});
  if (locked.how.empty()) GTEST_SKIP() << CannotLock;
  {
    TmuxSession tmux(Command(&locked));
    MakeTheBarMagentaAndAccept(tmux);
    ASSERT_TRUE(WaitUntilGone(tmux, "RETURN saves colors"));
    ASSERT_TRUE(WaitForText(tmux, "F10 enters Command"));
    for (const std::string& row : SteadyRows(tmux))
      EXPECT_EQ(row.find("Error during save"), std::string::npos) << row;
    Leave(tmux);
  }
  EXPECT_EQ(FileBytes(config / "twynepro" / "colours"), SavedBlockBytes());
  EXPECT_TRUE(FileBytes(program) == before);
  EXPECT_TRUE(SameTimes(FileFacts(program), factsBefore));

  TmuxSession again(Command(&locked));
  ASSERT_TRUE(EnterHelp(again));
  EXPECT_TRUE(BarIsMagenta(again));
  Leave(again);
}

// With both folders locked the save has nowhere to go. The message shows, Space dismisses it, the
// colours stay for the session, and neither folder gains a file.
TEST_F(ColourSave, WithNoPlaceToWriteTheMessageShowsAndTheProgramStaysAsItWas) {
  const std::string before = FileBytes(program);
  const struct stat factsBefore = FileFacts(program);
  const ReadOnlyFolders locked({bin, config});
  if (locked.how.empty()) GTEST_SKIP() << CannotLock;
  TmuxSession tmux(Command(&locked));
  MakeTheBarMagentaAndAccept(tmux);
  ASSERT_TRUE(WaitForText(tmux, SaveFailed, 5));
  SendKeys(tmux, {"Space"});
  ASSERT_TRUE(WaitUntilGone(tmux, "RETURN saves colors"));
  ASSERT_TRUE(WaitForText(tmux, "F10 enters Command"));
  EXPECT_TRUE(BarIsMagenta(tmux)) << "the colours stay for the session";
  Leave(tmux);
  EXPECT_TRUE(FileBytes(program) == before);
  EXPECT_TRUE(SameTimes(FileFacts(program), factsBefore));
  EXPECT_EQ(FolderListing(bin), "twynepro\n");
  EXPECT_EQ(FolderListing(config), "");
}

}  // namespace
