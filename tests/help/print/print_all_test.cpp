// F5 at the menu: the whole manual, in either organisation, and F6 inside
// the pagers.
#include <gtest/gtest.h>

#include "console/console_services.h"
#include "help/content/content_texts.h"
#include "help/content/quick_guide_screen.h"
#include "help/print/print_channel.h"
#include "help/session/help_use_lines.h"
#include "help/session/topic_table.h"
#include "print_fixture.h"

namespace {

using PrintAll = PrintTest;
using KeyList = std::vector<KeyCode>;

std::string Line(std::string_view text) { return TrimTrailing(text, " ") + "\r\n"; }

// The label heading of a topic as printed: no leading blank, capitals.
std::string Heading(int topic) { return Line(UpperCase(TopicOf(topic).label.substr(1))); }

// Where each topic's heading and first extended description stand.
std::vector<std::size_t> HeadingPlaces(const std::string& printed) {
  std::vector<std::size_t> places;
  for (int topic = FirstTopic; topic <= LastTopic; ++topic) places.push_back(printed.find("\n" + Heading(topic)));
  return places;
}

TEST_F(PrintAll, TheManualStartsWithTheHeaderAndTheQuickGuide) {
  Loop(KeyList{Key::F5, Key::Return, '1'} + ToFile("0"));
  std::string expected = "\r\n" + Line(ContentText::Welcome) + "\r\nINSTRUCTIONS FOR ON-LINE HELP\r\n";
  for (std::string_view line : HelpUseLines) expected += Line(line);
  expected += "\r\n     Syntax:  TWYNE  FileName1  [FileName2]  [FileName3]  [/options]\r\n";
  // The quick guide is another topic after a line that was not empty.
  expected += "\r\nQUICK REFERENCE GUIDE\r\n";
  for (std::string_view line : QuickGuidePage().lines) expected += Line(line.substr(1));
  expected += "\r\n" + Heading(1);
  EXPECT_EQ(ReadFile(PathOf("TPHELP.TXT")).substr(0, expected.size()), expected);
}

TEST_F(PrintAll, TheNoticesComeFirstAndEscapeOrAnotherKeyPrintsNothing) {
  for (const KeyList& keys : {KeyList{Key::F5, 'x'}, KeyList{Key::F5, Key::Return, Key::Escape}}) {
    terminal.framesAtKeyReads.clear();
    Loop(keys);
    EXPECT_FALSE(Showed("Send output to the Printer"));
  }
  EXPECT_EQ(RowAtKey(1, 11).substr(13, 53),
            "\xBA  It takes approximately 725 lines to print every  \xBA");
  EXPECT_EQ(RowAtKey(1, 15).substr(16, 47), "Press RETURN to continue, any other key aborts.");
  EXPECT_EQ(RowAtKey(2, 11).substr(16, 48), "Please select your preferred organization style:");
  EXPECT_EQ(RowAtKey(2, 15).substr(13, 54), "\xBA     then all extended descriptions.  (1/2/ESCAPE)  \xBA");
  EXPECT_FALSE(std::filesystem::exists(PathOf("TPHELP.TXT")));
  EXPECT_EQ(ThePrintChannel.destination, PrintDestination::None);
}

// Each topic once, in menu order; the extended descriptions follow each
// topic's box, or all the boxes.
TEST_F(PrintAll, EveryTopicInMenuOrderInEitherOrganisation) {
  for (const KeyCode organisation : {'1', '2'}) {
    ThePrintChannel = PrintChannel{};
    std::filesystem::remove(PathOf("TPHELP.TXT"));
    Loop(KeyList{Key::F5, Key::Return, organisation} + ToFile("0"));
    const std::string printed = ReadFile(PathOf("TPHELP.TXT"));
    const std::vector<std::size_t> places = HeadingPlaces(printed);
    for (std::size_t i = 0; i < places.size(); ++i) {
      ASSERT_NE(places[i], std::string::npos) << "topic " << i + 1;
      if (i > 0) {
        EXPECT_LT(places[i - 1], places[i]) << "topic " << i + 1;
      }
    }
    const std::size_t firstExtended = printed.find("Overview Extended Description\r\n");
    EXPECT_EQ(firstExtended < places[1], organisation == '1');
    EXPECT_EQ(firstExtended > places.back(), organisation == '2');
    EXPECT_NE(printed.find("\r\nEntering Commands from Help\r\n"), std::string::npos) << "topic 24, without its blank";
    for (std::string_view title : {"Field Priority", "Examples and Hints", "Exit Codes and Error Messages"}) {
      EXPECT_NE(printed.find(std::string(title) + " Extended Description\r\n"), std::string::npos) << title;
    }
  }
}

struct EjectCase {
  std::string setting;  // TWYNEPRO_LPT1; empty for a file
  KeyList keys;         // after the job's set-up
  bool formFeedAtEnd;
};

// A printer is asked to eject the last page; a file gets its form feed
// only when Help ends.
TEST_F(PrintAll, APrinterIsAskedToEjectTheLastPage) {
  const EjectCase cases[] = {
      {"FILE", {' '}, true},
      {"FILE", {Key::Escape}, false},
      {"", {}, false},
  };
  for (const EjectCase& c : cases) {
    ThePrintChannel = PrintChannel{};
    terminal.framesAtKeyReads.clear();
    std::filesystem::remove(PathOf("FILE"));
    std::filesystem::remove(PathOf("TPHELP.TXT"));
    setenv("TWYNEPRO_LPT1", PathOf("FILE").c_str(), 1);
    const KeyList setUp = c.setting.empty() ? ToFile("60") : KeyList{'P', '1', '6', '0', Key::Return};
    Loop(KeyList{Key::F5, Key::Return, '1'} + setUp + c.keys);
    const std::string printed = ReadFile(PathOf(c.setting.empty() ? "TPHELP.TXT" : "FILE"));
    EXPECT_GT(printed.size(), 30000u);
    EXPECT_EQ(printed.ends_with("\r\n\f\r\n"), c.formFeedAtEnd) << c.setting;
    EXPECT_EQ(Showed(" Press any key to send a form feed and eject the page.  (ESCAPE aborts) "), !c.setting.empty());
  }
}

TEST_F(PrintAll, F6InAPagePrintsThePage) {
  Loop(KeyList{Key::Return, Key::F6} + ToFile("0") + KeyList{Key::Escape, Key::F2, Key::F6, ' ', Key::Escape});
  const std::string printed = ReadFile(PathOf("TPHELP.TXT"));
  EXPECT_TRUE(printed.starts_with("Overview Extended Description\r\n")) << printed;
  EXPECT_NE(printed.find("\r\n\r\nQUICK REFERENCE GUIDE\r\nFirst occurrence"), std::string::npos);
  EXPECT_TRUE(printed.ends_with("Write Configuration File\r\n\r\n"));
}

// Field Priority is the first topic of the second column.
TEST_F(PrintAll, F6InALongTextPrintsTheVisibleLines) {
  Loop(KeyList{Key::PgDn, Key::Return, Key::F6} + ToFile("0") + KeyList{Key::PgDn, Key::F6, ' ', Key::Escape});
  const std::string printed = ReadFile(PathOf("TPHELP.TXT"));
  EXPECT_TRUE(printed.starts_with("Field Priority Extended Description\r\n"));
  // 28 lines in two windows, the title once, and the empty line after the last window.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1 + 28 + 1);
  EXPECT_TRUE(printed.ends_with("\r\n\r\n"));
}

}  // namespace
