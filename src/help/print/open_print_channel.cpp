/*
 * Sets up and opens the shared print channel through a chain of dialogs: the destination, then the
 * port and page length (plus a file name for a file), a printer check, the output opened for
 * appending, and a last confirmation. Escape or a failure along the way abandons the channel,
 * clearing its name, page length and destination so that the next job asks everything again. Only
 * a failure to open or close the output also shows the error box. ConfirmPrint picks between a
 * form-feed question, silence after FinishPrintOutput's -1 marker, and a press-any-key prompt.
 */
#include "console/console_services.h"
#include "help/print/print_channel.h"
#include "help/print/print_dialog_colours.h"
#include "help/print/print_output.h"
#include "help/print/print_set_up.h"
#include "help/print/print_set_up_texts.h"
#include "help/print/printer_ports.h"
#include "help/session/help_session.h"

namespace {

// The colours a message needs to be seen when the user made the pop-up
// border and background equal: white, blinking without sound.
int WarningForeground() { return SoundOn ? 15 : 143; }

// Escape leaves the destination None; P chooses the printer and any other key returned chooses a
// file.
bool AskPrinterOrFile() {
  const KeyCode key =
      MessageBox(14, 12, DialogBorder(), DialogBackground(), 2, SoundOn, KeysOf("PF"), PrintTexts::PrinterOrFile);
  if (key == Key::Escape) return false;
  ThePrintChannel.destination = key == 'P' ? PrintDestination::Printer : PrintDestination::File;
  return true;
}

// Shown on a partly printed page after the output is open. Y or y writes a form feed and restarts
// the count at 0. Any other key prints on the same page. The key is returned so that Escape can
// cancel the job.
KeyCode AskFormFeed() {
  const int lineCount = ThePrintChannel.lineCount;
  OpenWindow(13, 9, 67, 16, DialogBorder(), DialogBackground(), 2);
  WriteCentred(9, DialogBorder(), DialogBackground(), PrintTexts::FormFeedTitle);
  WriteAt(16, 11, DialogText(), DialogBackground(), PrintTexts::FormFeedQuestion);
  WriteAt(16, 13, DialogText(), DialogBackground(), PrintTexts::FormFeedChoice);
  WriteAt(16, 14, DialogText(), DialogBackground(),
          std::string(PrintTexts::LastLinePrinted) + NumberText(lineCount) + ".");
  const KeyCode key = GetKey();
  CloseWindow();
  if (key == 'Y' || key == 'y') {
    ThePrintChannel.lineCount = 0;
    WriteFormFeed();
  }
  return key;
}

}  // namespace

bool OpenPrintChannel() {
  PrintChannel& channel = ThePrintChannel;
  // A destination chosen earlier in the session is used again without asking.
  if (channel.destination == PrintDestination::None && !AskPrinterOrFile()) return false;
  // The output name is kept between jobs, so the set-up dialogs run only for the first job or
  // after an abandon.
  if (channel.outputName.empty()) {
    KeyCode key = AskPrinterPortAndPageLength();
    if (key != Key::Escape && channel.destination == PrintDestination::File) key = AskOutputFile();
    if (key == Key::Escape) {
      AbandonPrintChannel(false);
      return false;
    }
  }
  if (channel.destination == PrintDestination::Printer && !CheckPrinterOnLine(DialogBorder(), DialogBackground())) {
    AbandonPrintChannel(false);
    return false;
  }
  // Append mode lets each job add to what earlier jobs wrote to the same file.
  if (!OpenPrintOutput(channel, OutputMode::Append)) {
    AbandonPrintChannel(true);
    return false;
  }
  return ConfirmPrint();
}

void ClosePrintChannel() {
  if (!ClosePrintOutput(ThePrintChannel)) AbandonPrintChannel(true);
}

void AbandonPrintChannel(bool showMessage) {
  PrintChannel& channel = ThePrintChannel;
  channel.linesPerPage = 0;
  channel.outputName.clear();
  channel.destination = PrintDestination::None;
  if (showMessage) ShowOutputError();
}

// The box has a red background on a colour display and black otherwise.
void ShowOutputError() {
  const int background = TheConsoleState.ColourDisplay ? 4 : 0;
  TimedMessageBox(20, 12, WarningForeground(), background, 2, 0, SoundOn, PrintTexts::OutputError);
}

bool AskEjectPage() {
  return MessageBox(4, 12, DialogBorder(), DialogBackground(), 2, SoundOn, AnyKeySet(), PrintTexts::EjectPage) !=
         Key::Escape;
}

// When the caller's colours are equal the message would be invisible, so warning colours replace
// them. The printer is checked before the prompt and once more after it. Escape cancels; any other
// key allows a single retry before the error box.
bool CheckPrinterOnLine(int fg, int bg) {
  if (fg == bg) {
    fg = WarningForeground();
    bg = TheConsoleState.ColourDisplay ? 1 : 0;
  }
  if (PrinterReady()) return true;
  if (SoundOn) Beep();
  if (MessageBox(2, 12, fg, bg, 2, SoundOn, AnyKeySet(), PrintTexts::PrinterNotOnLine) == Key::Escape) return false;
  if (PrinterReady()) return true;
  ShowOutputError();
  return false;
}

// Paged output with lines on the current page asks about a form feed. A count of -1 from
// FinishPrintOutput is reset to 0 silently. Anything else gets a press-any-key prompt. Escape from
// either question closes the already opened output and returns false.
bool ConfirmPrint() {
  PrintChannel& channel = ThePrintChannel;
  KeyCode key = Key::None;
  if (channel.linesPerPage > 0 && channel.lineCount > 0) {
    key = AskFormFeed();
  } else if (channel.lineCount == -1) {
    channel.lineCount = 0;
  } else {
    key = MessageBox(19, 12, DialogBorder(), DialogBackground(), 2, SoundOn, AnyKeySet(),
                     PrintTexts::PressAnyKeyToPrint);
  }
  if (key == Key::Escape) {
    ClosePrintChannel();
    return false;
  }
  return true;
}

// The form feed is followed by a line end, so the next page starts on a fresh line.
void WriteFormFeed() { WritePrintOutput(ThePrintChannel, "\f\r\n"); }
