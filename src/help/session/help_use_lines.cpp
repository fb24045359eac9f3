/*
 * The fixed text of the help-use box, one entry per row from row 5. Seven entries match the box's
 * seven rows.
 */
#include "help/session/help_use_lines.h"

const std::array<std::string_view, 7> HelpUseLines{
    "Use the cursor, tab, or space keys, or press an option's highlighted main",
    "parameter.  The bottom is a brief description; press RETURN when shown for",
    "more.  F2 is a quick guide, F3 toggles beep, F4 sets colors, F5 prints all",
    "topics, F6 the box.  Don't use \"quotes\" when entering options as commands.",
    "  Symbol definitions:                 fs = path\\filename (filespec)",
    "  [] = an optional entry (bracket)     | = choose one of shown (\"pipe\")",
    "  {} = a required entry (brace)       .. = a range of choices (ellipse)",
};
