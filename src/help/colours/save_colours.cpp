#include "help/colours/save_colours.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "console/console_state.h"
#include "help/colours/colour_save_place.h"
#include "help/colours/save_settings_block.h"
#include "help/colours/user_colours.h"

namespace {

// A program file that cannot be looked at is tried all the same, so that
// the save reports why it failed.
ColourSavePlace PlaceForThisProgram() {
  const std::string& program = TheConsoleState.ProgramPath;
  struct stat facts;
  if (program.empty() || ::stat(program.c_str(), &facts) != 0) return ColourSavePlace::ProgramFile;
  return ColourSavePlaceFor(program, facts.st_uid, ::geteuid());
}

}  // namespace

bool WriteRefused(int status) { return status == EACCES || status == EPERM || status == EROFS; }

int SaveColours() {
  if (PlaceForThisProgram() == ColourSavePlace::UserCopy) return SaveUserColours();
  const int status = SaveSettingsBlock();
  if (WriteRefused(status)) return SaveUserColours();
  if (status == 0 && UserColoursExist()) return SaveUserColours();
  return status;
}
