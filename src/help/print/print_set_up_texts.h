/*
 * Holds the fixed wording of the print set-up dialogs and print jobs as PrintTexts constants.
 * One-line prompts such as InvalidEntry carry a blank at each end, and multi-line texts are arrays
 * that WriteLines puts on one row each.
 */
#pragma once
// The words of the print set-up dialogs and print jobs, kept apart from the
// code that draws them.
#include <array>
#include <string_view>

namespace PrintTexts {

inline constexpr std::string_view PrinterOrFile = " Send output to the Printer or a File? (P/F/ESCAPE) ";
// The closing "(1/2/3/ESCAPE)" matches the only digits AskPrinterPort accepts, and each digit
// becomes the port name and PrinterPort.
inline constexpr std::array<std::string_view, 5> PortQuestion = {
    "Please enter the parallel printer port number to",
    "use:  LPT1, 2, or 3 (if not certain, try 1).  For",
    "serial printers, the MODE command must be used to",
    "redirect parallel output to a COM port, or print",
    "to a file, then COPY to the port.  (1/2/3/ESCAPE)",
};
// Both titles join their words with double-line characters (code 205).
inline constexpr std::string_view PageLengthTitle = "ESCAPE aborts\xCD\xCD\xCD\xCD\xCD\xCDRETURN saves";
// The 0 offered here is accepted as continuous print, but AskPageLength rejects an empty entry
// with InvalidEntry.
inline constexpr std::array<std::string_view, 5> PageLengthQuestion = {
    "Please enter the number of lines to print on each",
    "page.  A form feed is sent to the printer or file",
    "every time a page has this count so that the next",
    "line is printed on the first line of a new page.",
    "Enter 0 for no form feed (continuous print).",
};
inline constexpr std::array<std::string_view, 2> FinalFormFeedNote = {
    "Except for continuous printing, a final form feed",
    "is added to end a partial page when exiting Help.",
};
// Written under the page-length dialog only when the destination is the printer.
inline constexpr std::string_view TopOfForm = "Make sure the printer is reset to \"top of form\"";
inline constexpr std::string_view InvalidEntry = " Invalid entry ";

inline constexpr std::string_view FileNameTitle = "\xCD" "ESCAPE aborts\xCD\xCD\xCD\xCD\xCD\xCD\xCDRETURN saves";
// RETURN on an empty field takes DefaultFileName, which AskOutputFile then makes a full path like
// any typed name.
inline constexpr std::array<std::string_view, 3> FileNameQuestion = {
    "Please enter the output path and filename (no path",
    "will use the current directory) or press RETURN",
    "only to write TPHELP.TXT in the current directory.",
};
inline constexpr std::string_view DefaultFileName = "TPHELP.TXT";
// N is treated the same as ESCAPE, and A opens the file for appending instead of creating it anew.
inline constexpr std::string_view FileExistsQuestion = "\xCD" "File exists.  Overwrite, Append, or Neither? (O/A/N)";
// Shown beside the file field when the output cannot be opened; the field then widens to fit a
// long full path.
inline constexpr std::string_view ReenterFileName = "Error opening file, please reenter";

inline constexpr std::string_view PrinterNotOnLine =
    " Printer not on-line.  Correct and press any key to print.  (ESCAPE aborts) ";
inline constexpr std::string_view OutputError = " Output error.  Press any key to abort. ";
inline constexpr std::string_view EjectPage =
    " Press any key to send a form feed and eject the page.  (ESCAPE aborts) ";

inline constexpr std::string_view FormFeedTitle = "ESCAPE aborts";
inline constexpr std::string_view FormFeedQuestion = "Output a form feed to start a new page on line 1?";
inline constexpr std::string_view FormFeedChoice = "Any key other than \"Y\" or \"y\" continues with the";
inline constexpr std::string_view LastLinePrinted = "current line count; the last line printed was ";
inline constexpr std::string_view PressAnyKeyToPrint = " Press any key to print.  (ESCAPE aborts) ";

}  // namespace PrintTexts

namespace PrintTexts {

// These are fixed figures written into the text: 725 lines at 61 per page is just under 12 pages.
inline constexpr std::array<std::string_view, 4> PrintAllNotice = {
    "It takes approximately 725 lines to print every",
    "topic.  This will require 12 pages at 61 lines",
    "per page.  The file size is about 44,000 bytes.",
    "Press RETURN to continue, any other key aborts.",
};
// Only 1, 2 or ESCAPE answer this question, as its last line says.
inline constexpr std::array<std::string_view, 5> OrganisationQuestion = {
    "Please select your preferred organization style:",
    "1. print each topic's brief description followed",
    "   by its extended description (if there is one)",
    "2. print all brief descriptions grouped together",
    "   then all extended descriptions.  (1/2/ESCAPE)",
};
inline constexpr std::string_view InstructionsHeading = "INSTRUCTIONS FOR ON-LINE HELP";

}  // namespace PrintTexts
