/*
 * Works out where each printer port sends output and whether it can take a job now. PrinterTarget
 * uses the port's environment setting when given, else the fallbacks. PrinterReady applies that to
 * the port in PrinterPort, looking up a command's program on PATH and opening a path for appending
 * without creating it.
 */
#include "help/print/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

int PrinterPort = 0;

namespace {

constexpr const char* PortDevices[] = {"/dev/lp0", "/dev/lp1", "/dev/lp2"};
constexpr const char* PortVariables[] = {"TWYNEPRO_LPT1", "TWYNEPRO_LPT2", "TWYNEPRO_LPT3"};

PrintTarget TargetOfSetting(std::string_view setting) {
  // A setting such as "|lp -n 2" becomes the command "lp -n 2"; anything else is taken as a path.
  if (setting.starts_with('|')) return {true, std::string(setting.substr(1))};
  return {false, std::string(setting)};
}

bool Executable(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored) && access(path.c_str(), X_OK) == 0;
}

bool FoundOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty PATH entry, as in "/bin::/usr/bin", stands for the current directory.
    if (Executable((dir.empty() ? "." : dir) + "/" + program)) return true;
  }
  return false;
}

// A path that does not exist yet is ready when its directory takes new files.
bool CanBeCreated(const std::string& path) {
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  if (dir.empty()) dir = ".";
  return access(dir.c_str(), W_OK | X_OK) == 0;
}

bool PathReady(const PrintTarget& target) {
  const std::string& path = target.where;
  // Without O_CREAT no file is made here, and O_NONBLOCK keeps the open from waiting on a device.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
  // A missing path counts as ready only when it may be created and its directory allows that; any
  // other open failure means not ready.
  if (fd < 0) return errno == ENOENT && !target.mustExist && CanBeCreated(path);
  int status = 0;
  // Only a parallel-port device answers the status request.
  const bool ready = ioctl(fd, LPGETSTATUS, &status) != 0 || LpStatusReady(status);
  close(fd);
  return ready;
}

}  // namespace

PrintTarget PrinterTarget(int port) {
  const char* setting = std::getenv(PortVariables[port]);
  if (setting && *setting) return TargetOfSetting(setting);
  std::error_code ignored;
  if (port == 0 && !std::filesystem::exists(PortDevices[0], ignored) && FoundOnPath("lp")) return {true, "lp"};
  return {false, PortDevices[port], true};
}

bool PrinterReady() {
  const PrintTarget target = PrinterTarget(PrinterPort);
  return target.isCommand ? CommandFound(target.where) : PathReady(target);
}

bool LpStatusReady(int status) {
  const bool notBusy = status & LP_PBUSY;
  const bool selected = status & LP_PSELECD;
  const bool paperOut = status & LP_POUTPA;
  // Like busy, the error line is reported inverted: a set LP_PERRORP bit means no error.
  const bool noError = status & LP_PERRORP;
  return notBusy && selected && !paperOut && noError;
}

bool CommandFound(std::string_view command) {
  std::istringstream words{std::string(command)};
  std::string program;
  for (std::string word; words >> word;) {
    const auto equals = word.find('=');
    // A word starting with '=' is not a setting, so "=x" is taken as the program.
    const bool setting = equals != std::string::npos && equals > 0;
    if (!setting) {
      program = word;
      break;
    }
  }
  if (program.empty()) return false;
  // A program named with a slash is checked where it stands; PATH is not searched.
  if (program.find('/') != std::string::npos) return Executable(program);
  return FoundOnPath(program);
}
