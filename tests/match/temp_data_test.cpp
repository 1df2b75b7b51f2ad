// The resume snapshot's file form: golden bytes, the checksum rule, damaged files.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "match/temp_data.h"
#include "platform/core/log.h"
#include "platform/resources/data_folder.h"

using namespace std::string_literals;

namespace {

// A stage abandoned at the start of frame 3: a strike in frame 1, 7 and 3 in frame 2.
TempData stageInFrameThree() {
  TempData d;
  d.level = 12;
  d.isBonusStage = false;
  d.bgType = 2;
  d.laneType = 1;
  d.myScore = {{10, 0, 0, 0}, {7, 1, 0, 1}, {3, 1, 1, 0}};  // pinCount, frame, round, bonusScore
  d.myBonusScore = 1;
  d.continueCount = 0;
  d.currentFrame = 2;
  d.defaultMaxFrame = 5;
  d.currentMaxFrame = 5;
  d.mySpareChains = 1;
  d.myStrikeChains = 0;
  d.myStrikeCount = 1;
  d.currentPlayer = 1;
  d.enemyBallType = 3;
  return d;
}

std::string le32(std::int32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
  return bytes;
}

}  // namespace

TEST(TempData, GoldenBytesOfAStageSnapshot) {
  // The fields in order: level, bonus byte, background, lane, 3 records of
  // frame/round/pinCount/bonusScore, my bonus, 0 enemy records, enemy bonus, item flags,
  // continues, frame, maxima, turn, round, six chain counters, player, enemy ball.
  std::string fields = le32(12) + "\x00"s + le32(2) + le32(1) + le32(3);
  fields += le32(0) + le32(0) + le32(10) + le32(0);
  fields += le32(1) + le32(0) + le32(7) + le32(1);
  fields += le32(1) + le32(1) + le32(3) + le32(0);
  fields += le32(1) + le32(0) + le32(0);
  for (int value : {0, 0, 2, 5, 5, 0, 0, 1, 0, 1, 0, 0, 0, 1, 3}) fields += le32(value);
  ASSERT_EQ(fields.size(), 137u);

  std::string block = fields + std::string(256 - fields.size(), '\0');
  std::int64_t sum = 0;
  for (unsigned char byte : block) sum += byte;
  const std::string golden = le32(256) + block + le32(static_cast<std::int32_t>(sum)) + le32(0);

  EXPECT_EQ(stageInFrameThree().encode(), golden);
  EXPECT_EQ(TempData::decode(golden), stageInFrameThree());
  EXPECT_EQ(sum, 12 + 2 + 1 + 3 + 10 + 1 + 7 + 1 + 1 + 1 + 3 + 1 + 2 + 5 + 5 + 1 + 1 + 1 + 3);
}

TEST(TempData, BlockDoublesUntilTheFieldsFit) {
  TempData d = stageInFrameThree();
  // 137 bytes of fields plus 16 per extra record: 8 more records pass 256.
  for (int i = 0; i < 8; ++i) d.enemyScore.push_back({i, i, 0, 0});
  const std::string bytes = d.encode();
  EXPECT_EQ(bytes.substr(0, 4), le32(512));
  EXPECT_EQ(bytes.size(), 4u + 512u + 8u);
  EXPECT_EQ(TempData::decode(bytes), d);
}

TEST(TempData, AnyFlippedByteOfTheBlockIsIgnored) {
  std::vector<std::string> logged;
  Log::setSink([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
  const std::string good = stageInFrameThree().encode();
  for (std::size_t at = 4; at < 4 + 256; ++at) {
    std::string bad = good;
    bad[at] = static_cast<char>(bad[at] ^ 0x01);
    ASSERT_FALSE(TempData::decode(bad)) << "byte " << at;
  }
  EXPECT_EQ(logged.size(), 256u);
  EXPECT_EQ(logged.front(), "data invalied");
  Log::setSink({});
}

TEST(TempData, DamagedFilesAreRejectedWithoutReadingPastTheEnd) {
  Log::setSink([](Log::Level, std::string_view) {});
  const std::string good = stageInFrameThree().encode();
  const std::string cases[] = {
      "",
      good.substr(0, 3),
      good.substr(0, good.size() - 1),     // checksum cut short
      le32(-1) + good.substr(4),           // negative length
      le32(1 << 30) + good.substr(4),      // longer than the file
      // A block whose record count claims more records than it holds, with a matching sum.
      le32(8) + le32(1) + "\x00"s + "\x00\x00\x00" + le32(1) + le32(0),
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(TempData::decode(bytes)) << bytes.size();
  Log::setSink({});
}

TEST(TempData, WritesAndReadsThroughTheDataFolder) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("bowling_temp_data_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  EXPECT_FALSE(TempData::read("/temp_stage.dat"));  // a missing file: no resume
  TempData offline = stageInFrameThree();
  offline.currentTurn = 1;
  offline.currentPlayer = 2;
  offline.enemyScore = {{8, 1, 0, 0}, {1, 1, 1, 0}};
  ASSERT_TRUE(offline.write("/temp_offline.dat"));
  EXPECT_EQ(TempData::read("/temp_offline.dat"), offline);
  EXPECT_EQ(TempData::readPath(DataFolder::fullPath("/temp_offline.dat")), offline);
  EXPECT_FALSE(TempData::readPath(DataFolder::fullPath("/temp_stage.dat")));
  // Writing again replaces the file whole.
  offline.currentFrame = 3;
  ASSERT_TRUE(offline.write("/temp_offline.dat"));
  EXPECT_EQ(TempData::read("/temp_offline.dat")->currentFrame, 3);
  std::filesystem::remove_all(folder);
}
