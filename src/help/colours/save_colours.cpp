#include "help/colours/save_colours.h"

#include <cerrno>

#include "help/colours/save_settings_block.h"
#include "help/colours/user_colours.h"

bool WriteRefused(int status) { return status == EACCES || status == EPERM || status == EROFS; }

int SaveColours() {
  const int status = SaveSettingsBlock();
  if (WriteRefused(status)) return SaveUserColours();
  if (status == 0 && UserColoursExist()) return SaveUserColours();
  return status;
}
