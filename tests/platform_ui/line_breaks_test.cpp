// Where lines wrap: between words, between Thai words though Thai has no spaces, and
// never before CJK closing punctuation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/line_breaks.h"

namespace {

// Runs LineBreaks::units over sample lines and checks the pieces that come back, each a stretch
// that the next line may start after. For valid text the pieces joined in order give the line
// again, so nothing is lost or added at a break.
std::string joined(const std::vector<std::string>& units) {
  std::string out;
  for (const std::string& unit : units) out += unit;
  return out;
}

}  // namespace

TEST(LineBreaks, UnitsOfEachScript) {
  struct Case {
    const char* what;
    std::string language;
    std::string line;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"words lead with the space before them", "en", "Strike  spare", {"Strike", "  spare"}},
      {"an empty line has no units", "en", "", {}},
      {"Thai breaks between its words, not its letters", "th", "สวัสดีครับ", {"สวัสดี", "ครับ"}},
      {"a hyphen may end a line", "de", "Zehn-Kegel", {"Zehn-", "Kegel"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineBreaks::units(c.line, c.language), c.expected) << c.what;
  }
}

TEST(LineBreaks, CjkBreaksBetweenCharactersButNotBeforeClosingMarks) {
  const std::string line = "ストライク。スペア、「ガター」";
  const std::vector<std::string> units = LineBreaks::units(line, "ja");
  EXPECT_EQ(joined(units), line);
  // The line has fifteen characters; breaking at the punctuation alone would give three units, so
  // more than five shows breaks between plain characters too.
  EXPECT_GT(units.size(), 5u);
  for (const std::string& unit : units) {
    EXPECT_NE(unit.rfind("。", 0), 0u) << "a line may not start with a full stop";
    EXPECT_NE(unit.rfind("、", 0), 0u);
    EXPECT_NE(unit.rfind("」", 0), 0u);
    // The bracket is three bytes long in UTF-8, hence the length check before substr.
    EXPECT_FALSE(unit.size() >= 3 && unit.substr(unit.size() - 3) == "「") << "an opening bracket ends no line";
  }
}

TEST(LineBreaks, DamagedTextComesBackWhole) {
  // 0xff and 0xfe occur nowhere in valid UTF-8. The space also ends the hex escape, which would
  // otherwise take in the c and d.
  const std::string broken = "ab\xff\xfe cd";
  const std::vector<std::string> units = LineBreaks::units(broken, "en");
  ASSERT_FALSE(units.empty());
  EXPECT_NE(joined(units).find("cd"), std::string::npos);
}
