#pragma once
// The fixed texts of the help content screens, as the user reads them:
// titles, key-hint lines, notices and the syntax line.
#include <string_view>

namespace ContentText {

inline constexpr std::string_view SyntaxLine =
    "Syntax:  TWYNE  FileName1  [FileName2]  [FileName3]  [/options]";
// What the editor help looks for on row 1, columns 9 to 15.
inline constexpr std::string_view SyntaxLabel = "Syntax:";

inline constexpr std::string_view Welcome =
    "Welcome to TWYNELIST Professional Help, a 7,000 word on-line reference manual.";

inline constexpr std::string_view EditorHelpTitle = "Entering Commands from Help";
inline constexpr std::string_view QuickGuideTitle = "Quick Reference Guide";
inline constexpr std::string_view ExtendedTitleSuffix = " Extended Description";

// The start-up page's hint on row 25.
inline constexpr std::string_view StartUpHint = "F2, F3, F10 active, F6 prints above, any other key enters Help";
inline constexpr int StartUpHintColumn = 10;
inline constexpr std::string_view StartUpHintDisabled = "F1, F10 disabled";
inline constexpr std::string_view StartUpHintRest = "F2, F3 active, F6 prints above, any other key enters Help";
inline constexpr int StartUpHintDisabledColumn = 3;

// The key-hint line of a pop-up box: the keys that work, then how it ends.
inline constexpr std::string_view AllKeys = "F1, F2, F3, F10";
inline constexpr std::string_view KeysWithQuickGuideOpen = "F1, F3, F10";
inline constexpr std::string_view KeysWithEditorHelpOpen = "F2, F3, F10";
inline constexpr std::string_view KeysWithBothOpen = "F3, F10";
inline constexpr std::string_view KeysWithoutCommandEntry = "F2 and F3";
inline constexpr std::string_view KeysWithoutCommandEntryInQuickGuide = "F3 is";
inline constexpr std::string_view SinglePageEnd = " active, F6 prints above, any other key quits";
inline constexpr std::string_view SeveralPagesEnd = " active, F6 prints above, ESCAPE/RETURN quits";

inline constexpr std::string_view PageWord = "Page ";
inline constexpr std::string_view OfWord = " of ";
inline constexpr std::string_view PgUp = "PgUp";
inline constexpr std::string_view PgDn = "PgDn";

inline constexpr std::string_view NoDescription = " No additional description. ";
inline constexpr std::string_view PressAnyKey = "Press any key";
inline constexpr std::string_view EditorNotAvailable =
    " The Command Line Editor is not available during this Help session. ";
inline constexpr int EditorNotAvailableColumn = 7;

}  // namespace ContentText
