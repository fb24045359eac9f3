/*
 * Defines the start-up state and fills it in once: fixed defaults, the executable path read from
 * the /proc/self/exe link, and whether to use colour, judged from the terminal's colour count and
 * NO_COLOR.
 */
#include <cstdlib>
#include <filesystem>

#include "console/colour_display.h"
#include "console/console_services.h"

ConsoleState TheConsoleState;
int DelayFactor = 1;

namespace {
// Every feature that once needed a newer operating system is present.
constexpr std::uint16_t ReportedSystemVersion = 7;

std::string OwnExecutablePath() {
  std::error_code failed;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", failed);
  // If the link cannot be read, the path is left empty.
  return failed ? std::string() : path.string();
}
}  // namespace

void ConsoleStartup() {
  ConsoleState& s = TheConsoleState;
  s.MessageTimeout = -1;
  s.DosMajorVersion = ReportedSystemVersion;
  s.ProgramPath = OwnExecutablePath();
  s.StartForeground = 7;
  s.StartBackground = 0;
  s.ColourDisplay = ColourDisplayWanted(BoundTerminal().ColourCount(), std::getenv("NO_COLOR"));
  s.NormalCursorShape = CursorShape::Underline;
  s.StartCursorShape = CursorShape::Default;
  DelayFactor = 1;
  ConsoleTextBright = false;
}
