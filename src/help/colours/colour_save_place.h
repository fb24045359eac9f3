#pragma once
// Where the accepted colours of the running program are saved.
#include <string_view>
#include <sys/types.h>

enum class ColourSavePlace { ProgramFile, UserCopy };

// A program file in the system's own folders (/usr, /bin, /sbin, /lib*,
// /opt) is one that a package manager or an install put there. It is never
// written, not even by root: a package check would report it changed, an
// upgrade would drop the colours and a read-only /usr would refuse them.
// Elsewhere (a build folder, a copy in ~/bin) the program file takes the
// colours when it belongs to the user running it; another user's file is
// left to its owner. The user's copy takes them in every other case.
ColourSavePlace ColourSavePlaceFor(std::string_view programPath, uid_t fileOwner, uid_t user);
