// Filling a text's numbered places.
#include <gtest/gtest.h>

#include "localization/text_format.h"

// A place {n} takes values[n], counted from 0, so places may come in any order or repeat. One with
// no value behind it stays as written.
TEST(TextFormat, PlacesTakeTheirValuesAndAnythingElseStays) {
  struct Case {
    const char* pattern;
    std::vector<std::string> values;
    const char* text;
  };
  // 99999999999 does not fit a 32-bit int, so an oversized index has to stay as text too.
  for (const Case& c : {Case{"Stage {0}", {"12"}, "Stage 12"},
                        Case{"Total {0} / Win {1} ({2}%)", {"10", "4", "40"}, "Total 10 / Win 4 (40%)"},
                        Case{"{1} before {0}", {"a", "b"}, "b before a"},
                        Case{"{0}{0}", {"x"}, "xx"},
                        Case{"{1} has no value", {"x"}, "{1} has no value"},
                        Case{"{a} {} { 0} {0", {"x"}, "{a} {} { 0} {0"},
                        Case{"{99999999999}", {"x"}, "{99999999999}"},
                        Case{"no places", {}, "no places"}}) {
    EXPECT_EQ(TextFormat::format(c.pattern, c.values), c.text) << c.pattern;
  }
}
