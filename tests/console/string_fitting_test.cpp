/*
 * Table-driven checks of the text-fitting helpers, then trimming, upper-casing and number
 * formatting. CentreText puts the odd leftover cell on the right: "ab" in 5 gets one fill before
 * and two after. CentreText, PadLeftText and PadRightText never shorten a text. PadToWidth and
 * CentreInWidth cut it to the width.
 */
#include <gtest/gtest.h>

#include "console/console_services.h"

namespace {
struct FitCase {
  const char* name;
  // Every helper in the table must have exactly this signature so that one loop can call any of
  // them.
  std::string (*fit)(std::string_view, int, char);
  const char* text;
  int width;
  char fill;
  const char* expected;
};

const FitCase FitCases[] = {
    {"CentreText", CentreText, "ab", 5, '*', "*ab**"},
    {"CentreText", CentreText, "abc", 5, '*', "*abc*"},
    {"CentreText", CentreText, "abcdef", 4, '*', "abcdef"},
    {"CentreText", CentreText, "", 3, '-', "---"},
    {"PadLeftText", PadLeftText, "7", 3, '0', "007"},
    {"PadLeftText", PadLeftText, "1234", 3, '0', "1234"},
    {"PadRightText", PadRightText, "abc", 2, ' ', "abc"},
    {"PadRightText", PadRightText, "ab", 4, '.', "ab.."},
    {"PadToWidth", PadToWidth, "abcdef", 4, '.', "abcd"},
    {"PadToWidth", PadToWidth, "ab", 4, '\xFA', "ab\xFA\xFA"},
    {"CentreInWidth", CentreInWidth, "name", 8, ' ', "  name  "},
    {"CentreInWidth", CentreInWidth, "abcdef", 4, ' ', "abcd"},
};

TEST(StringFitting, FitsTextsToWidths) {
  for (const FitCase& c : FitCases)
    EXPECT_EQ(c.fit(c.text, c.width, c.fill), c.expected) << c.name << "('" << c.text << "', " << c.width << ")";
}

// The second argument is a set of characters, and any of them is removed: "x.,." trimmed of ".,"
// leaves "x".
TEST(StringFitting, TrimsCharactersOfTheSet) {
  EXPECT_EQ(TrimLeading("   ", " "), "");
  EXPECT_EQ(TrimLeading("  a b ", " "), "a b ");
  EXPECT_EQ(TrimTrailing("a  ", " "), "a");
  EXPECT_EQ(TrimTrailing("x.,.", ".,"), "x");
  EXPECT_EQ(TrimTrailing("  ", " "), "");
}

TEST(StringFitting, UpperCaseChangesOnlyAsciiLetters) {
  // The byte \x84 is above ASCII and passes unchanged, while the z after it becomes Z.
  EXPECT_EQ(UpperCase("twyne /c \x84z"), "TWYNE /C \x84Z");
}

TEST(StringFitting, NumberTextHasNoBlanks) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-42), "-42");
  // This is the largest int, so the widest positive value must still come out with no padding.
  EXPECT_EQ(NumberText(2147483647), "2147483647");
}
}  // namespace
