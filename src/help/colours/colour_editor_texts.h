#pragma once
// The colour editor's texts: the labels of the sixteen editable entries, the
// words on its borders, the four lines of advice and the save messages.
#include <array>
#include <string_view>

// Entries 1-16 of the colour scheme, in order.
inline constexpr std::array<std::string_view, 16> ColourEntryLabels{
    "PopUp Box text foreground",
    "PopUp Box border",
    "Lower Box text foreground",
    "Lower Box border",
    "Syntax Message foreground",
    "Help Use text foreground",
    "Help Menu text foreground",
    "Help Menu highlight",
    "Editor text foreground",
    "Editor text background",
    "PopUp Box text background",
    "Lower Box text background",
    "Syntax Message background",
    "Help Use text background",
    "Help Menu text background",
    "Help Menu selection bar",
};

// Code 205 is the double frame line the words stand on.
inline constexpr std::string_view ColourEditorTopBorder =
    "\xCD" "ESCAPE aborts" "\xCD\xCD\xCD\xCD\xCD\xCD" "RETURN saves colors";
inline constexpr std::string_view ColourEditorBottomBorder = "\xCD" "Press F4 to reset the default colors";

inline constexpr std::array<std::string_view, 4> ColourEditorAdvice{
    "Use the arrow keys to select the color to change.  Press the space",
    "bar to toggle through the available choices.  Pressing RETURN will",
    "save all displayed colors.  CAUTION:  do not set a box border and",
    "background to the same color, or border messages will not be seen.",
};

inline constexpr std::string_view OldSystemMessage =
    " Changes aren't permanent with DOS less than 3.  Press any key to continue. ";
inline constexpr std::string_view SaveFailedMessage =
    " Error during save; changes aren't permanent.  Press any key to continue. ";
