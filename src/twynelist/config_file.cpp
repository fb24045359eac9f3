#include "config_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "command_words.h"
#include "full_path.h"
#include "help/colours/file_replacement.h"
#include "list_messages.h"
#include "list_request.h"

namespace {

constexpr size_t readLimit = 64 * 1024;  // far more than any good file holds
constexpr const char* configKind = "configuration file";

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

ListMessageCode FileRefusal(int code, const std::string& path) {
  return {code, ListMessage(code, {.fs = path, .tf = configKind})};
}

// What a failed open or read of the file means to its user.
ListMessageCode ReadFailure(int error, const std::string& path) {
  switch (error) {
    case ENOENT: return FileRefusal(16, path);
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return FileRefusal(3, path);
    case EMFILE: case ENFILE: return FileRefusal(4, path);
    case EACCES: case EPERM: return FileRefusal(5, path);
    default: return FileRefusal(6, path);
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One line of printable text and blanks; what follows its end may only be
// blank lines.
ListMessageCode SplitConfigText(const std::string& text, const std::string& path,
                                std::vector<std::string>& parameters) {
  size_t end = text.find('\n');
  if (end == std::string::npos) end = text.size();
  std::string_view line(text.data(), end);
  if (line.ends_with('\r')) line.remove_suffix(1);
  for (size_t i = end; i < text.size(); ++i) {
    if (!IsBlank(text[i]) && text[i] != '\r' && text[i] != '\n') return FileRefusal(30, path);
  }
  if (line.size() > maxConfigLine) return {26, ListMessage(26)};
  for (unsigned char c : line) {
    if (c < ' ' && c != '\t') return FileRefusal(30, path);
  }
  parameters = SplitCommandLine(line);
  return {};
}

mode_t NewFileMode(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The whole file or none of it, with the old file's mode (or the umask's).
bool ReplaceFile(const std::string& path, const std::string& text) {
  FileReplacement copy;
  return CreateReplacement(path, copy) == 0 && fchmod(copy.fd, NewFileMode(path)) == 0 &&
         WriteAllAt(copy.fd, text.data(), text.size(), 0) == 0 && ReplaceWith(copy, path) == 0;
}

// The default folder, and any missing folder above it, made private to the user.
void MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    mkdir(folder.substr(0, slash).c_str(), 0700);
    if (slash == std::string::npos) break;
  }
}

// The file's bytes, stopping a little past readLimit; errno of a failed read, or 0.
int ReadUpToLimit(int fd, std::string& text) {
  char buffer[4096];
  while (text.size() <= readLimit) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  return 0;
}

}  // namespace

ListPlaces CurrentListPlaces() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return {std::string(xdg) + "/twynelist"};
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return {home + "/.config/twynelist"};
}

std::string ConfigFilePath(const std::string& given, const ListPlaces& places) {
  if (!given.empty()) return given;
  if (places.configFolder.empty()) return std::string(defaultConfigName);
  return places.configFolder + "/" + std::string(defaultConfigName);
}

ConfigRead ReadConfigFile(const std::string& path) {
  ConfigRead result;
  // Without blocking, so that a pipe or a device named by mistake is refused
  // instead of waited for.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.refusal = ReadFailure(errno, path);
    return result;
  }
  struct stat status{};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    result.refusal = FileRefusal(30, path);
    return result;
  }
  std::string text;
  if (const int error = ReadUpToLimit(fd, text); error != 0) result.refusal = ReadFailure(error, path);
  close(fd);
  if (result.refusal.code == 0) result.refusal = SplitConfigText(text, path, result.parameters);
  return result;
}

ListMessageCode WriteConfigFile(const std::string& path, const std::string& line, bool makeFolder) {
  if (line.size() > maxConfigLine) return {26, ListMessage(26)};
  if (makeFolder) MakeFolders(SplitName(path).directory);
  if (!ReplaceFile(path, line + "\n")) return FileRefusal(17, path);
  return FileRefusal(2, path);
}
