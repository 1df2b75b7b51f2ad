// The map file container and the field readers.
#include <gtest/gtest.h>

#include "stage/map_field_reader.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"
#include "stage/map_types.h"
#include "stage/obstacle.h"

using namespace std::string_literals;

// Pins the map container and the readers for the text inside it. A container is a four-byte
// character count, low byte first, followed by UTF-8 text; the text is split at bars, and each
// field is then parsed as a number, a vector or a name. Bad input comes back as an empty result,
// with a reason where the caller can receive one.
TEST(MapFile, GoldenBytesOfAStageText) {
  const std::string text = "BG_3|lane_2|5";
  // The text has 13 characters, hence 0x0D. It is a separate literal because a hex escape takes
  // every hex digit after it, and the B would be read as part of \x00. The s suffix keeps the zero
  // bytes.
  const std::string golden = "\x0D\x00\x00\x00"s + "BG_3|lane_2|5";
  EXPECT_EQ(MapFile::encode(text), golden);
  EXPECT_EQ(MapFile::decode(golden), text);
  // An empty text is just the zero count.
  EXPECT_EQ(MapFile::encode(""), "\x00\x00\x00\x00"s);
  EXPECT_EQ(MapFile::decode("\x00\x00\x00\x00"s), "");
}

TEST(MapFile, CountIsCharactersNotBytes) {
  const std::string text = "\xC3\xA9t\xC3\xA9";  // "été": 3 characters, 5 bytes
  const std::string bytes = MapFile::encode(text);
  // Counting bytes would store 5 here.
  EXPECT_EQ(bytes.substr(0, 4), "\x03\x00\x00\x00"s);
  EXPECT_EQ(MapFile::decode(bytes), text);
  // Bytes after the counted characters are not part of the text.
  EXPECT_EQ(MapFile::decode(bytes + "junk"), text);
}

TEST(MapFile, MalformedContainersAreRejected) {
  // FF FF FF FF is -1 as a signed count. 0xC3 opens a two-byte character that never ends, and 0x80
  // cannot begin one.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"short header", "\x01\x00"s},
      {"negative count", "\xFF\xFF\xFF\xFF"s + "abc"},
      {"fewer characters than counted", "\x05\x00\x00\x00"s + "abc"},
      {"cut inside a character", "\x01\x00\x00\x00"s + "\xC3"},
      {"stray continuation byte", "\x01\x00\x00\x00"s + "\x80"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(MapFile::decode(c.bytes, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(MapFile, FieldsSplitAtBars) {
  // An empty text has no fields, not one empty field. Between two bars an empty field is kept, so
  // later fields keep their index.
  EXPECT_TRUE(MapFile::splitFields("").empty());
  EXPECT_EQ(MapFile::splitFields("a|b||c").size(), 4u);
  EXPECT_EQ(MapFile::splitFields("a|b||c")[2], "");
}

TEST(MapFieldText, VectorTexts) {
  // A vector needs brackets and exactly three finite numbers. Spaces after the commas are
  // optional, and exponents are read: 3e1 is 30.
  const struct {
    const char* text;
    bool ok;
    Vector3 value;
  } cases[] = {
      {"(1, 2, 3)", true, {1, 2, 3}},
      {"(1.5,-2,3e1)", true, {1.5f, -2, 30}},
      {"(0.25,  0,  -7.125)", true, {0.25f, 0, -7.125f}},
      {"(1, 2)", false, {}},
      {"(1, 2, 3, 4)", false, {}},
      {"(1, x, 3)", false, {}},
      {"(1, 2, )", false, {}},
      {"(1, nan, 3)", false, {}},
      {"", false, {}},
      {"()", false, {}},
  };
  for (const auto& c : cases) {
    const std::optional<Vector3> parsed = MapTools::Vector3Parsing(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*parsed, c.value) << c.text;
    }
  }
  // The writer keeps four decimals: quaternion round-off does not reach the files.
  EXPECT_EQ(MapFieldText::formatVector({1.5f, -0.0f, -2.0f}), "(1.5, 0, -2)");
  // -1e-7 rounds to zero at four decimals and is written without its minus sign.
  EXPECT_EQ(MapFieldText::formatVector({0.1f, 15.000001f, -1e-7f}), "(0.1, 15, 0)");
  EXPECT_EQ(MapFieldText::formatVector({-7.125f, 1234.5f, 0.3333333f}), "(-7.125, 1234.5, 0.3333)");
}

TEST(MapFieldText, WholeNumbersOnly) {
  EXPECT_EQ(MapFieldText::parseInt("150"), 150);
  EXPECT_EQ(MapFieldText::parseInt("-3"), -3);
  // The whole text must be the number, so a leading space or a trailing letter fails, as does a
  // value too large for a 32-bit int.
  for (const char* bad : {"", "1.5", "12a", " 12", "99999999999"}) EXPECT_FALSE(MapFieldText::parseInt(bad)) << bad;
}

TEST(MapTypes, NamesIgnoreCaseExceptRewardKinds) {
  // The result is an index from 0, so BG_3 is 2. The first bonus background comes after the five
  // normal ones, at 5.
  EXPECT_EQ(MapTypes::parseBGType("bg_3"), 2);
  EXPECT_EQ(MapTypes::parseBGType("BG_BONUS1"), 5);
  EXPECT_EQ(MapTypes::parseLaneType("lane_2"), 1);
  EXPECT_FALSE(MapTypes::parseLaneType("Lane_6"));
  EXPECT_EQ(Obstacle::parseType("spin_2"), Obstacle::ObstacleType::SPIN_2);
  EXPECT_EQ(Obstacle::parseAction("wakeup_down"), Obstacle::ObstacleActionType::WAKEUP_DOWN);
  EXPECT_EQ(MapTypes::parseRewardType("ITEM_TWIN_BALL"), RewardType::ITEM_TWIN_BALL);
  // Reward kinds must match exactly, capitals included.
  EXPECT_FALSE(MapTypes::parseRewardType("item_twin_ball"));
  EXPECT_FALSE(MapTypes::parseRewardType("Item_Twin_Ball"));
}

TEST(MapFieldReader, FirstProblemNamesFileAndField) {
  const std::vector<std::string_view> fields = {"BG_9", "Lane_1", "x"};
  MapFieldReader reader("Map/4", fields);
  EXPECT_FALSE(reader.readName(0, "background", MapTypes::parseBGType));
  EXPECT_FALSE(reader.readInt(2, "frame count"));  // later problems do not replace the first
  EXPECT_EQ(reader.error(), "Map/4: field 0 (background) 'BG_9' is no member");

  // A new reader is needed, since the first one holds on to its error. A stage takes 11 fields:
  // background, lane, frame count and four score and reward pairs.
  MapFieldReader shortFile("Map/5", fields);
  EXPECT_FALSE(shortFile.require(11, "a stage"));
  EXPECT_EQ(shortFile.error(), "Map/5: too few fields for a stage (3 of 11)");
}
