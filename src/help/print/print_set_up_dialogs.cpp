/*
 * Runs the set-up dialogs that decide where a print job goes. For a printer,
 * AskPrinterPortAndPageLength asks for the port and then the page length. For a file,
 * AskOutputFile asks for the name, makes it a full path, asks about an existing file and
 * test-opens the output. Answers land in ThePrintChannel and PrinterPort, and each asker returns
 * the key that ended it, with Escape stopping the set-up.
 */
#include <filesystem>

#include "console/console_services.h"
#include "help/print/print_channel.h"
#include "help/print/print_dialog_colours.h"
#include "help/print/print_field.h"
#include "help/print/print_output.h"
#include "help/print/print_set_up.h"
#include "help/print/print_set_up_texts.h"
#include "help/print/printer_ports.h"
#include "help/session/help_session.h"

namespace {

template <std::size_t N>
void WriteLines(int x, int y, const std::array<std::string_view, N>& lines) {
  for (std::string_view line : lines) WriteAt(x, y++, DialogText(), DialogBackground(), line);
}

bool IsPrinter() { return ThePrintChannel.destination == PrintDestination::Printer; }

KeyCode AskPrinterPort() {
  OpenWindow(13, 9, 67, 17, DialogBorder(), DialogBackground(), 2);
  WriteLines(16, 11, PrintTexts::PortQuestion);
  const KeyCode key = ReadValidKey(KeysOf("123"), false, SoundOn);
  CloseWindow();
  if (key != Key::Escape) {
    // The key is the digit typed, so '2' gives the name LPT2 and, less '1', PrinterPort 1; Escape
    // leaves both unchanged.
    ThePrintChannel.outputName = std::string("LPT") + static_cast<char>(key);
    PrinterPort = key - '1';
  }
  return key;
}

KeyCode AskPageLength() {
  OpenWindow(13, 7, 67, 18, DialogBorder(), DialogBackground(), 2);
  WriteCentred(7, DialogBorder(), DialogBackground(), PrintTexts::PageLengthTitle);
  WriteLines(16, 9, PrintTexts::PageLengthQuestion);
  WriteLines(16, 15, PrintTexts::FinalFormFeedNote);
  if (IsPrinter()) WriteCentred(18, DialogBorder(), DialogBackground(), PrintTexts::TopOfForm);
  std::string digits;
  KeyCode key = EditPrintField(62, 64, 13, 3, KeysOf("0123456789"), "", digits);
  CloseWindow();
  if (key != Key::Return) return key;
  // An empty field is refused: linesPerPage is zeroed and the caller sees Escape. Typing 0 is
  // accepted and means continuous print.
  if (digits.empty()) {
    ThePrintChannel.linesPerPage = 0;
    TimedMessageBox(32, 12, DialogBorder(), DialogBackground(), 2, 1700, SoundOn, PrintTexts::InvalidEntry);
    return Key::Escape;
  }
  ThePrintChannel.linesPerPage = static_cast<std::int16_t>(std::stoi(digits));
  return key;
}

// A path too long for the width shows its end, the file's own name, behind
// a mark that says its start is left out.
std::string PathInWidth(const std::string& path, int width) {
  constexpr std::string_view CutMark = "...";
  // With width 78, a 100-character path becomes "..." plus its last 75 characters, 78 in all; a
  // path of 78 or fewer is centred instead.
  if (static_cast<int>(path.size()) <= width) return CentreInWidth(path, width, ' ');
  return std::string(CutMark) + path.substr(path.size() - (width - CutMark.size()));
}

// O, A, N or ESCAPE about an existing file; N counts as ESCAPE.
KeyCode AskOverwrite(const std::string& name) {
  // Row 17 is the window's bottom border, and the HorizontalLine below redraws it once the box is
  // answered.
  WriteCentred(17, DialogBorder(), DialogBackground(), PrintTexts::FileExistsQuestion);
  KeyCode key = MessageBox(2, 18, DialogBorder(), DialogBackground(), 0, SoundOn, KeysOf("OAN"),
                           PathInWidth(name, 78));
  HorizontalLine(15, 66, 17, DialogBorder(), DialogBackground(), 2);
  return key == 'N' ? Key::Escape : key;
}

KeyCode ReenterFileName(std::string& name) {
  // A full path may be longer than the field's usual 80 characters.
  const int longest = std::min<int>(254, std::max<int>(80, static_cast<int>(name.size())));
  const KeyCode key = EditPrintField(16, 65, 14, longest, AnyKeySet(), PrintTexts::ReenterFileName, name);
  HorizontalLine(24, 57, 14, DialogBackground(), DialogBackground(), 0);
  return key;
}

}  // namespace

KeyCode AskPrinterPortAndPageLength() {
  if (IsPrinter() && AskPrinterPort() == Key::Escape) return Key::Escape;
  return AskPageLength();
}

KeyCode AskOutputFile() {
  PrintChannel& channel = ThePrintChannel;
  OpenWindow(13, 9, 68, 17, DialogBorder(), DialogBackground(), 2);
  WriteCentred(9, DialogBorder(), DialogBackground(), PrintTexts::FileNameTitle);
  WriteLines(16, 11, PrintTexts::FileNameQuestion);
  std::string name = channel.outputName;
  KeyCode key = EditPrintField(16, 65, 15, 78, AnyKeySet(), "", name);
  // A failed open asks for the name again and loops if that also ends with Return; a successful
  // open or an Escape ends the loop.
  while (key == Key::Return) {
    if (name.empty()) name = PrintTexts::DefaultFileName;
    name = channel.outputName = FullOutputPath(name);
    // With no existing file the key stays Return, which the open below treats like an O answer, as
    // Create.
    if (FileExists(name)) key = AskOverwrite(name);
    if (key == Key::Escape) break;
    if (!OpenPrintOutput(channel, key == 'A' ? OutputMode::Append : OutputMode::Create)) {
      key = ReenterFileName(name);
      continue;
    }
    // The output is opened only to test the name and is closed at once. A failed close clears
    // outputName, turning the result into Escape; otherwise None reports success.
    ClosePrintChannel();
    key = channel.outputName.empty() ? Key::Escape : Key::None;
  }
  CloseWindow();
  return key;
}

// Not cut to a width: a cut path would name another file.
std::string FullOutputPath(std::string_view name) {
  std::error_code ignored;
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(name), ignored);
  // lexically_normal drops "." and ".." parts from the text alone, so "/data/./out/../list.txt"
  // becomes "/data/list.txt".
  return full.lexically_normal().string();
}
