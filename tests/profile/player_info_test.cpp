// The profile: its setter rules, its file and its JSON text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../services/test_doubles.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;
using ordered_json = nlohmann::ordered_json;

namespace {

// Checks the profile from its setters down to the bytes of player.dat. A setter changes the value
// in memory and, if the profile is dirty, serialises it with a version one higher and writes it;
// load and jsonParse go the other way and replace bad values by usable ones. Tests often call
// resetToFresh before load, so that what they read can only have come from the file. Later tests
// damage the file or block its place, and check the copies kept, the log and the player notices.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces any earlier content. The stream closes on return, so a load that follows sees all the
// bytes.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Reads a stored file from the fixtures folder; a missing one gives an empty string, not an error
// here.
std::string fixture(const std::string& name) {
  return readFile(fs::path(BOWLING_TEST_FIXTURES) / name);
}

/// The text of the profile file, checked against its layout by hand.
std::string textOfFile(const fs::path& path) {
  const std::string bytes = readFile(path);
  // The smallest possible file: 4 bytes of length and 8 of checksum around an empty text.
  EXPECT_GE(bytes.size(), 12u);
  std::uint32_t length = 0;
  // The length is stored low byte first. Going through unsigned char matters: a plain char above
  // 127 may be negative and would fill the upper bits with ones.
  for (int k = 0; k < 4; ++k) length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
  EXPECT_EQ(bytes.size(), 4u + length + 8u);
  const std::string text = bytes.substr(4, length);
  // The checksum is the plain sum of the text's bytes. For "{}" it is 123 + 125 = 248.
  std::uint64_t sum = 0;
  for (unsigned char c : text) sum += c;
  std::uint64_t stored = 0;
  // Built up in 64 bits before shifting, as the last byte moves by 56.
  for (int k = 0; k < 8; ++k) stored |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[4 + length + k])) << (8 * k);
  EXPECT_EQ(stored, sum);
  return text;
}

class PlayerInfoTest : public GameStateTest {
 protected:
  PlayerInfo& profile = PlayerInfo::Instance();
  fs::path file() const { return folder / "player.dat"; }
};

}  // namespace

TEST_F(PlayerInfoTest, HowItIsUsed) {
  // A fresh profile lives in memory until something changes; then every setter saves.
  EXPECT_EQ(profile.gold(), 5000);
  // Reading values must not create the file; the first change does.
  EXPECT_FALSE(fs::exists(file()));
  profile.setGold(profile.gold() + 250);
  ASSERT_TRUE(fs::exists(file()));
  const ordered_json saved = ordered_json::parse(textOfFile(file()));
  EXPECT_EQ(saved["gold"], 5250);
  EXPECT_EQ(saved["save_version"], 1);

  // The next run loads it at start-up.
  profile.resetToFresh();
  // resetToFresh clears the values in memory but leaves the file alone, so this load has something
  // to find.
  EXPECT_EQ(profile.load(), PlayerInfo::LoadSource::FILE);
  EXPECT_EQ(profile.gold(), 5250);
  EXPECT_EQ(profile.saveVersion(), 1);
}

TEST_F(PlayerInfoTest, AFileWrittenByHandLoadsEveryValue) {
  writeFile(file(), fixture("player_every_value.dat"));
  ASSERT_EQ(profile.load(), PlayerInfo::LoadSource::FILE);
  EXPECT_EQ(profile.saveVersion(), 41);
  EXPECT_TRUE(profile.isAgreeInfo());
  EXPECT_FALSE(profile.isSound());
  EXPECT_EQ(profile.controlType(), 1);
  EXPECT_TRUE(profile.isControlTouchTutorial());
  EXPECT_FALSE(profile.isControlTouchAlert());
  EXPECT_EQ(profile.diamond(), 1234);
  // Wider than 32 bits, so a reader that went through int would show here.
  EXPECT_EQ(profile.gold(), 9876543210123LL);
  EXPECT_EQ(profile.equipBall(), 7);
  const bool owned[10] = {true, false, true, false, false, false, false, true, false, true};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(profile.isOwnedBall(i), owned[i]) << "ball " << i;
  EXPECT_EQ(profile.storedUuid(), "0E1F2A3B-4C5D-1E6F-8A9B-0C1D2E3F4A5B");
  // The short form is the last 12 characters of the stored id.
  EXPECT_EQ(profile.uuid(), "0C1D2E3F4A5B");
  EXPECT_FALSE(profile.isFirstTime());
  EXPECT_EQ(profile.reviewGamePlayCount(), 17);
  EXPECT_EQ(profile.reviewVisibleCount(), 1);
  EXPECT_EQ(profile.attendanceDay(), 738901);
  EXPECT_EQ(profile.itemSizeUp(), 11);
  EXPECT_EQ(profile.itemBonusPin(), 12);
  EXPECT_EQ(profile.itemNoGutter(), 13);
  EXPECT_EQ(profile.itemTwinBall(), 14);
  EXPECT_EQ(profile.itemGhostBall(), 15);
  EXPECT_EQ(profile.clearLevel(), 321);
  EXPECT_EQ(profile.clearBonusLevel(), 30);
  EXPECT_EQ(profile.bonusRewardLevel(), 29);
  EXPECT_EQ(profile.getClearGrade(1), 3);
  // Grade 4 is returned as stored, though it counts as three stars in the total below.
  EXPECT_EQ(profile.getClearGrade(3), 4);
  EXPECT_EQ(profile.getClearGrade(500), 1);
  EXPECT_EQ(profile.getClearGrade(1000), 3);
  EXPECT_EQ(profile.getClearGrade(4), 0);
  EXPECT_EQ(profile.getBestScore(2), 120);
  EXPECT_EQ(profile.getBestScore(1000), 222);
  // Stages 1, 2, 3, 500 and 1000 in turn; stage 3 has grade 4 and adds 3. The total is 12.
  EXPECT_EQ(profile.totalStar(), 3 + 2 + 3 + 1 + 3);
  EXPECT_EQ(profile.win(), 501);
  EXPECT_EQ(profile.draw(), 12);
  EXPECT_EQ(profile.lose(), 101);
  // Derived from wins, draws and losses: 501 + 12 + 101 = 614.
  EXPECT_EQ(profile.totalPlay(), 614);
  EXPECT_EQ(profile.multiTotalScore(), 45678);
  EXPECT_EQ(profile.multiBestScore(), 289);
  EXPECT_EQ(profile.multiStrikeCount(), 640);
  EXPECT_EQ(profile.multiSpareCount(), 410);
  EXPECT_EQ(profile.multiPerfectCount(), 3);
  EXPECT_EQ(profile.stageStrikeCount(), 720);
  EXPECT_EQ(profile.stageSpareCount(), 530);
  EXPECT_EQ(profile.stagePerfectCount(), 6);
  EXPECT_TRUE(profile.achiStar600());
  EXPECT_FALSE(profile.achiStar900());
  EXPECT_TRUE(profile.achiStar1200());
  EXPECT_FALSE(profile.achiChip100m());
  EXPECT_TRUE(profile.achiChip5b());
  EXPECT_TRUE(profile.achiWin500());
  EXPECT_FALSE(profile.achiLose100());
  EXPECT_TRUE(profile.achiStrike1000());
  EXPECT_FALSE(profile.achiSpare1000());
  EXPECT_TRUE(profile.achiPerfect1000());
  EXPECT_EQ(profile.getInappCooldown(0).toText(), "2024-05-01T18:30:00");
  EXPECT_EQ(profile.getInappCooldown(1).toText(), "2023-12-31T23:59:59");
  // The minimum date stands for a cooldown that was not set.
  EXPECT_EQ(profile.getInappCooldown(2), DateTime::minValue());
  EXPECT_EQ(profile.getInappCooldown(3).toText(), "2030-02-28T06:07:08");
  EXPECT_EQ(profile.getInappCooldown(4).toText(), "1999-01-02T03:04:05");
  EXPECT_EQ(profile.getInappCooldown(5).toText(), "2024-02-29T12:00:00");
  EXPECT_FALSE(profile.isFirstIngame());
  // Loading is not a change. The line above does not disturb this, as the file already holds false
  // for first_ingame and reading it has nothing left to consume.
  EXPECT_FALSE(profile.isDirty());
}

TEST_F(PlayerInfoTest, MissingKeysTakeTheirDefaults) {
  writeFile(file(), fixture("player_only_version.dat"));
  ASSERT_EQ(profile.load(), PlayerInfo::LoadSource::FILE);
  EXPECT_EQ(profile.saveVersion(), 3);
  // A second object beside the shared instance, so loaded and fresh values can be compared side by
  // side.
  PlayerInfo fresh;
  // Every stored value but the version is the fresh one, except ball 0 now owned.
  ordered_json loaded = ordered_json::parse(profile.storedValuesJson());
  ordered_json expected = ordered_json::parse(fresh.storedValuesJson());
  expected["save_version"] = 3;
  expected["owned_ball"] = "1|0|0|0|0|0|0|0|0|0";
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(profile.gold(), 5000);
  EXPECT_EQ(profile.reviewVisibleCount(), 2);
  EXPECT_EQ(profile.itemTwinBall(), 2);
  EXPECT_TRUE(profile.isSound());
  EXPECT_TRUE(profile.isControlTouchAlert());
  EXPECT_EQ(profile.getInappCooldown(3), DateTime::minValue());
}

TEST_F(PlayerInfoTest, MembersOfAnUnexpectedKindCountAsAbsent) {
  // Each member is valid JSON of the wrong kind or size; 99999999999, for one, is too large for an
  // int. None of them makes the whole text fail.
  EXPECT_TRUE(profile.jsonParse(
      R"({"save_version":2,"gold":"lots","diamond":1.5,"sound":1,"win":99999999999,"owned_ball":5,)"
      R"("clear_grade":"3|x|2","inapp_cooldown_3000":"tomorrow"})"));
  EXPECT_EQ(profile.gold(), 5000);
  EXPECT_EQ(profile.diamond(), 0);
  EXPECT_TRUE(profile.isSound());
  EXPECT_EQ(profile.win(), 0);
  EXPECT_FALSE(profile.isOwnedBall(1));
  EXPECT_EQ(profile.getClearGrade(1), 3);
  // The unreadable piece "x" counts as 0 but keeps its place, so the 2 after it still belongs to
  // stage 3.
  EXPECT_EQ(profile.getClearGrade(2), 0);
  EXPECT_EQ(profile.getClearGrade(3), 2);
  EXPECT_EQ(profile.getInappCooldown(0), DateTime::minValue());
}

TEST_F(PlayerInfoTest, ADamagedFileIsIgnoredAndNotRewrittenByARead) {
  // A sound file to cut pieces from, so that the cut cases differ from it only in length.
  const std::string good = PlayerInfo::encodeFile(R"({"save_version":9,"diamond":50})");
  // The cases follow the order of the layout: length, text, checksum, then content. The last two
  // carry a correct checksum, which shows that a matching sum alone does not make a file
  // acceptable.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"wrong sum", fixture("player_bad_sum.dat")},
      {"empty", ""},
      {"shorter than the length", good.substr(0, 3)},
      {"text cut", good.substr(0, 20)},
      {"sum cut", good.substr(0, good.size() - 1)},
      {"negative length", std::string("\xff\xff\xff\xff", 4) + std::string(8, '\0')},
      {"valid sum, not JSON", PlayerInfo::encodeFile("{\"save_version\":")},
      {"valid sum, not an object", PlayerInfo::encodeFile("[1,2,3]")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    profile.resetToFresh();
    writeFile(file(), bytes);
    // Taken before the load: equal bytes alone would not reveal a rewrite with the same content.
    const auto before = fs::last_write_time(file());
    EXPECT_EQ(profile.load(), PlayerInfo::LoadSource::DAMAGED);
    EXPECT_EQ(profile.diamond(), 0);
    EXPECT_EQ(profile.saveVersion(), 0);
    EXPECT_FALSE(profile.isDirty());
    EXPECT_EQ(readFile(file()), bytes);
    EXPECT_EQ(fs::last_write_time(file()), before);
  }
  // The next change overwrites it with a whole profile.
  profile.setDiamond(3);
  // Also proves that the new file has a correct length and checksum, since textOfFile checks both.
  EXPECT_EQ(ordered_json::parse(textOfFile(file()))["diamond"], 3);
}

TEST_F(PlayerInfoTest, AMissingFileGivesAFreshProfile) {
  EXPECT_EQ(profile.load(), PlayerInfo::LoadSource::FRESH);
  EXPECT_EQ(profile.gold(), 5000);
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(PlayerInfoTest, WhatTheGameWritesReadsBackWithItsMembersInOrder) {
  // Five setter calls follow, hence the save_version of 5 checked below.
  profile.setOwnedBall(3);
  profile.setClearGrade(2, 3);
  profile.setBestScore(2, 199);
  profile.setUuid("caf\xC3\xA9-\xE6\x97\xA5\xE6\x9C\xAC");  // non-ASCII survives as UTF-8
  profile.setInappCooldown(1, *DateTime::fromParts(2025, 7, 4, 9, 8, 7));
  const std::string text = textOfFile(file());
  const ordered_json document = ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : document.items()) keys.push_back(key);
  // Compares the order as well as the names, which is why the text is parsed as ordered_json.
  EXPECT_EQ(keys, PlayerInfo::fileKeys());
  EXPECT_EQ(keys.size(), 53u);
  EXPECT_EQ(document.dump(), text);  // compact: no white space anywhere
  // Ball 0 reads 0 here because it is marked as owned when a text is parsed, not in a fresh
  // profile.
  EXPECT_EQ(document["owned_ball"], "0|0|0|1|0|0|0|0|0|0");
  EXPECT_EQ(document["inapp_cooldown_5000"], "2025-07-04T09:08:07");
  EXPECT_EQ(document["inapp_cooldown_3000"], "0001-01-01T00:00:00");
  EXPECT_EQ(document["uuid"], "caf\xC3\xA9-\xE6\x97\xA5\xE6\x9C\xAC");
  const std::string grades = document["clear_grade"];
  // 1000 stages give 999 separators, so ungraded stages are written too.
  EXPECT_EQ(std::count(grades.begin(), grades.end(), '|'), 999);
  // Stages count from 1, so the grade of stage 2 is the second piece.
  EXPECT_EQ(grades.substr(0, 6), "0|3|0|");
  EXPECT_EQ(document["save_version"], 5);
  EXPECT_TRUE(document["sound"].is_boolean());
  EXPECT_TRUE(document["gold"].is_number_integer());
}

TEST_F(PlayerInfoTest, ChipsBeyond32BitsSurviveARoundTrip) {
  const std::int64_t chips = 6000000000123LL;
  profile.setGold(chips);
  profile.resetToFresh();
  profile.load();
  EXPECT_EQ(profile.gold(), chips);
  // Negative and below the 32-bit range: the sign has to survive, and the value is not raised to
  // zero.
  profile.setGold(-3000000000LL);
  profile.resetToFresh();
  profile.load();
  EXPECT_EQ(profile.gold(), -3000000000LL);
}

TEST_F(PlayerInfoTest, EachSerialisationRaisesTheVersionAndOnlyADirtyProfileIsWritten) {
  profile.setWin(0);  // no change: nothing written
  EXPECT_FALSE(fs::exists(file()));
  profile.setWin(1);
  profile.setWin(1);  // no change, but the profile is dirty: written again
  // Two writes: the first setWin(1) makes version 1 and the repeated one version 2. A save does
  // not end the dirty state, so a setter called with the same value writes again.
  EXPECT_EQ(ordered_json::parse(textOfFile(file()))["save_version"], 2);
  EXPECT_EQ(profile.saveVersion(), 2);
}

TEST_F(PlayerInfoTest, SetterRules) {
  profile.setClearGrade(5, 3);
  // A lower grade is ignored, so replaying a stage cannot lose stars.
  profile.setClearGrade(5, 2);
  EXPECT_EQ(profile.getClearGrade(5), 3);
  // The result tells whether a new best was stored. The score has to be higher than the present
  // one, and an unplayed stage starts at 0.
  EXPECT_FALSE(profile.setBestScore(5, 0));
  EXPECT_TRUE(profile.setBestScore(5, 100));
  EXPECT_FALSE(profile.setBestScore(5, 100));
  EXPECT_FALSE(profile.setBestScore(0, 100));
  EXPECT_FALSE(profile.setBestScore(1001, 100));
  // Stages run from 1 to 1000; outside that range the getters give 0.
  for (int stage : {0, 1001, -1}) {
    EXPECT_EQ(profile.getClearGrade(stage), 0);
    EXPECT_EQ(profile.getBestScore(stage), 0);
  }
  profile.setClearGrade(6, 4);
  // Stage 5 has 3 stars, and the grade 4 of stage 6 adds 3 more.
  EXPECT_EQ(profile.totalStar(), 6);

  // Clamped to the range 0 to 2, not refused: 5 becomes 2 and -5 becomes 0.
  profile.setReviewVisibleCount(5);
  EXPECT_EQ(profile.reviewVisibleCount(), 2);
  profile.setReviewVisibleCount(-5);
  EXPECT_EQ(profile.reviewVisibleCount(), 0);

  // Counters of this kind only go up; a smaller value leaves them as they are.
  profile.setStageStrikeCount(10);
  profile.setStageStrikeCount(4);
  EXPECT_EQ(profile.stageStrikeCount(), 10);
  profile.setAttendanceDay(100);
  profile.setAttendanceDay(99);
  EXPECT_EQ(profile.attendanceDay(), 100);

  profile.setAgreeInfo(true);
  // Consent goes one way: once true, it cannot be taken back by the setter.
  profile.setAgreeInfo(false);
  EXPECT_TRUE(profile.isAgreeInfo());
  profile.setFirstTime(true);
  EXPECT_TRUE(profile.isFirstTime());
  profile.setFirstTime(false);
  // The first-time flag goes the other way: once false, it stays false.
  profile.setFirstTime(true);
  EXPECT_FALSE(profile.isFirstTime());
  profile.setAchiWin500(true);
  profile.setAchiWin500(false);
  EXPECT_TRUE(profile.achiWin500());

  profile.setItemGhostBall(0);
  EXPECT_EQ(profile.itemGhostBall(), 0);
  profile.setDiamond(-1);  // stores always
  EXPECT_EQ(profile.diamond(), -1);

  EXPECT_TRUE(profile.isOwnedBall(0));
  EXPECT_FALSE(profile.isOwnedBall(10));
  EXPECT_FALSE(profile.isOwnedBall(-1));
  // There are ten balls, 0 to 9; any other index is ignored by the setter and reads as not owned.
  profile.setOwnedBall(12);  // ignored
  profile.setOwnedBall(9);
  EXPECT_TRUE(profile.isOwnedBall(9));

  // Cooldown slots run from 0 to 5, so slot 6 is not stored and reads as the minimum date.
  profile.setInappCooldown(6, DateTime::now());  // ignored
  EXPECT_EQ(profile.getInappCooldown(6), DateTime::minValue());
}

TEST_F(PlayerInfoTest, ReadingIsFirstIngameConsumesIt) {
  // This getter changes state: the first read returns true, sets the flag to false and saves. A
  // caller that needs the answer twice has to keep it.
  EXPECT_TRUE(profile.isFirstIngame());
  EXPECT_FALSE(profile.isFirstIngame());
  EXPECT_TRUE(profile.isDirty());
  EXPECT_EQ(ordered_json::parse(textOfFile(file()))["first_ingame"], false);
}

TEST_F(PlayerInfoTest, OwnedBallTexts) {
  // A list shorter than ten leaves the other balls unowned. Nothing is saved in this test, so the
  // local version stays 0 and each text without a version is accepted.
  EXPECT_TRUE(profile.jsonParse(R"({"owned_ball":"0|1|1"})"));
  EXPECT_TRUE(profile.isOwnedBall(0));  // always owned after parsing
  EXPECT_TRUE(profile.isOwnedBall(1));
  EXPECT_TRUE(profile.isOwnedBall(2));
  EXPECT_FALSE(profile.isOwnedBall(3));
  EXPECT_TRUE(profile.jsonParse(R"({"owned_ball":""})"));
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(profile.isOwnedBall(i));
  EXPECT_TRUE(profile.jsonParse(R"({"owned_ball":"1|2|1"})"));  // only 1 means owned
  EXPECT_FALSE(profile.isOwnedBall(1));
  EXPECT_TRUE(profile.isOwnedBall(2));
}

TEST_F(PlayerInfoTest, ATextThatIsNotUtf8DoesNotStopTheSave) {
  profile.setUuid("ab\xff\xfe");
  const ordered_json saved = ordered_json::parse(textOfFile(file()));
  // The bytes FF and FE cannot occur in UTF-8. Each is written as U+FFFD, three bytes in the file,
  // so the text grows but stays valid JSON.
  EXPECT_EQ(saved["uuid"], "ab\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(PlayerInfoTest, TheIdIsMadeOnFirstReadAndKeptWithoutMarkingDirty) {
  const std::string shortId = profile.uuid();
  EXPECT_EQ(shortId.size(), 12u);
  EXPECT_EQ(profile.storedUuid().size(), 36u);
  // The full id has 36 characters, so its last 12 begin at index 24.
  EXPECT_EQ(profile.storedUuid().substr(24), shortId);
  // Making the id is not counted as a change, so merely reading it writes no file.
  EXPECT_FALSE(profile.isDirty());
  EXPECT_EQ(profile.uuid(), shortId);
  profile.setUuid("short");
  EXPECT_EQ(profile.uuid(), "short");
  profile.setUuid("ABCDEFGHIJKLM");
  // From 13 characters the first is dropped; an id of 12 or fewer, like "short", comes back whole.
  EXPECT_EQ(profile.uuid(), "BCDEFGHIJKLM");
}

TEST_F(PlayerInfoTest, CooldownsReadBackWhatTheyWrite) {
  const DateTime when = *DateTime::fromParts(2024, 12, 31, 23, 59, 58);
  profile.setInappCooldown(5, when);
  profile.resetToFresh();
  profile.load();
  EXPECT_EQ(profile.getInappCooldown(5), when);
  EXPECT_EQ(profile.getInappCooldown(0), DateTime::minValue());
  // Other writers' forms are read too.
  EXPECT_EQ(DateTime::parse("12/31/2024 23:59:58"), when);
  // 11 PM becomes hour 23.
  EXPECT_EQ(DateTime::parse("12/31/2024 11:59:58 PM"), when);
  // The fraction of a second is dropped, so the result still equals the whole second.
  EXPECT_EQ(DateTime::parse("2024-12-31 23:59:58.1234567"), when);
  EXPECT_EQ(DateTime::parse("2024-12-31T23:59:58Z"), when);
  // 2024 is a leap year, yet February ends on the 29th: a date that does not exist is refused, not
  // rolled over into March.
  EXPECT_FALSE(DateTime::parse("2024-02-30T00:00:00"));
  EXPECT_FALSE(DateTime::parse("31.12.2024"));
  EXPECT_EQ(DateTime::minValue().toText(), "0001-01-01T00:00:00");
}

TEST_F(PlayerInfoTest, NotificationsAndSound) {
  std::vector<std::string> events;
  profile.diamondDelegate.add([&](int v) { events.push_back("diamond " + std::to_string(v)); });
  profile.goldDelegate.add([&](std::int64_t v) { events.push_back("gold " + std::to_string(v)); });
  profile.ballDelegate.add([&](int v) { events.push_back("ball " + std::to_string(v)); });
  // The hook receives the opposite of the sound setting: true means muted.
  profile.muteHook = [&](bool muted) { events.push_back(muted ? "mute" : "unmute"); };
  profile.soundDelegate.add([&](bool on) { events.push_back(on ? "match sound on" : "match sound off"); });

  profile.setDiamond(0);  // unchanged, still raised
  profile.setEquipBall(0);  // unchanged: not raised
  profile.setEquipBall(4);
  profile.setSound(false);
  // The mute hook runs before the sound notification, and the unchanged ball leaves no entry.
  EXPECT_EQ(events, (std::vector<std::string>{"diamond 0", "ball 4", "mute", "match sound off"}));

  events.clear();
  // The setters above have saved, so the text needs a higher version to be accepted; 99 is well
  // beyond it.
  profile.jsonParse(R"({"save_version":99,"sound":false,"diamond":7,"gold":8,"equip_ball":2})");
  // Parsing raises fewer notifications than the setters do: neither the ball nor the match sound
  // is announced.
  EXPECT_EQ(events, (std::vector<std::string>{"mute", "diamond 7", "gold 8"}));
}

TEST_F(PlayerInfoTest, AFailedWriteKeepsTheOldFileAndIsOnlyLogged) {
  profile.setDiamond(10);
  const std::string saved = readFile(file());
  // Make the rename fail: the file's place is taken by a folder that cannot be replaced.
  fs::remove(file());
  fs::create_directory(file());
  // Something inside keeps the folder from being empty, so it cannot simply be replaced, and shows
  // later that it was left untouched.
  writeFile(file() / "keep", saved);
  std::vector<std::string> warnings;
  Log::setSink([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::WARNING) warnings.emplace_back(line);
  });
  profile.setDiamond(11);
  // The sink refers to the local list, so it is taken down as soon as the failing save is over.
  Log::setSink(nullptr);
  // The value in memory stands even though it could not be written.
  EXPECT_EQ(profile.diamond(), 11);
  EXPECT_FALSE(warnings.empty());
  EXPECT_EQ(readFile(file() / "keep"), saved);
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The temporary file of the failed save must be cleaned up as well.
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

namespace {

/// The "<name>.damaged-..." copies in the data folder.
std::vector<fs::path> damagedCopies(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // rfind with position 0 can only match at the start, so this is a prefix test.
    if (entry.path().filename().string().rfind(name + ".damaged-", 0) == 0) copies.push_back(entry.path());
  }
  return copies;
}

}  // namespace

// One flipped byte must not cost the player everything: the fresh profile the game
// falls back to is saved beside the damaged file, never over it.
TEST_F(PlayerInfoTest, ADamagedFileIsKeptAsideBeforeTheFirstSaveOverIt) {
  std::string bytes = PlayerInfo::encodeFile(R"({"save_version":40,"gold":123456789,"clear_grade":"3|3|4"})");
  // Index 12 is the ninth character of the text, after 4 bytes of length: the "e" of "version"
  // becomes "d", one less in the sum.
  bytes[12] ^= 0x01;  // a bit of the text: the sum no longer holds
  writeFile(file(), bytes);
  // Drops notices from earlier steps, so the count below belongs to this test alone.
  GameManager::Instance().playerNotices.takeAll();

  ASSERT_EQ(profile.load(), PlayerInfo::LoadSource::DAMAGED);
  EXPECT_EQ(profile.gold(), 5000);
  EXPECT_TRUE(damagedCopies(folder, "player.dat").empty());  // nothing moves until a save
  profile.setDiamond(3);

  const std::vector<fs::path> copies = damagedCopies(folder, "player.dat");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(readFile(copies[0]), bytes);
  EXPECT_EQ(ordered_json::parse(textOfFile(file()))["diamond"], 3);
  // The kept name is a data folder path with a leading "/", the form DataFolder uses elsewhere.
  EXPECT_EQ("/" + copies[0].filename().string(), profile.keptDamagedCopy());
  const auto notices = GameManager::Instance().playerNotices.takeAll();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, PlayerNotices::Kind::PROFILE_KEPT_ASIDE);
  EXPECT_NE(notices[0].text().find(copies[0].filename().string()), std::string::npos);

  profile.setDiamond(4);  // later saves write over the new file only
  EXPECT_EQ(damagedCopies(folder, "player.dat").size(), 1u);
  // The damaged file is set aside once per load, so a later save neither copies nor announces it
  // again.
  EXPECT_TRUE(GameManager::Instance().playerNotices.pending().empty());
}

TEST_F(PlayerInfoTest, OnlyTheLastFewDamagedCopiesAreKept) {
  for (int run = 0; run < DataFolder::DAMAGED_COPIES_KEPT + 2; ++run) {
    // Each round writes a different text, which shows afterwards which copies survived.
    writeFile(file(), "damaged " + std::to_string(run));
    profile.resetToFresh();
    ASSERT_EQ(profile.load(), PlayerInfo::LoadSource::DAMAGED);
    // The load moves nothing; this save sets the damaged file aside and drops copies beyond the
    // limit.
    profile.setDiamond(run + 1);
  }
  const std::vector<fs::path> copies = damagedCopies(folder, "player.dat");
  ASSERT_EQ(copies.size(), static_cast<std::size_t>(DataFolder::DAMAGED_COPIES_KEPT));
  std::vector<std::string> kept;
  for (const fs::path& copy : copies) kept.push_back(readFile(copy));
  // Directory order is unspecified, so the contents are sorted before comparing.
  std::sort(kept.begin(), kept.end());
  // Five rounds, 0 to 4, with three copies kept: the two oldest are gone.
  EXPECT_EQ(kept, (std::vector<std::string>{"damaged 2", "damaged 3", "damaged 4"}));
}

// A full disk or a read-only folder: the save says it failed, the player hears of it
// once, and the next save that goes through clears the notice.
TEST_F(PlayerInfoTest, AFailedSaveIsReportedOnceAndClearedByTheNextGoodOne) {
  profile.setDiamond(10);
  EXPECT_EQ(profile.lastSaveResult(), PlayerInfo::SaveResult::SAVED);
  const std::string saved = readFile(file());
  fs::remove(file());
  fs::create_directory(file());  // the rename over it fails
  writeFile(file() / "keep", saved);
  GameManager::Instance().playerNotices.takeAll();
  int warnings = 0;
  Log::setSink([&](Log::Level level, std::string_view) { warnings += level >= Log::Level::WARNING ? 1 : 0; });
  profile.setDiamond(11);
  // A second failure in a row, which should add neither a warning nor a notice.
  profile.setDiamond(12);
  Log::setSink(nullptr);
  // The result tells the caller of the failure; the setter itself returns nothing and does not
  // throw.
  EXPECT_EQ(profile.lastSaveResult(), PlayerInfo::SaveResult::FAILED);
  EXPECT_EQ(warnings, 1);  // when it starts failing, not at every save
  const auto& pending = GameManager::Instance().playerNotices.pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].kind, PlayerNotices::Kind::PROFILE_NOT_SAVED);

  // Needs remove_all, as the folder in the file's place is not empty.
  fs::remove_all(file());
  profile.setDiamond(13);
  EXPECT_EQ(profile.lastSaveResult(), PlayerInfo::SaveResult::SAVED);
  EXPECT_EQ(ordered_json::parse(textOfFile(file()))["diamond"], 13);
  // The good save withdraws the notice by itself; no one has to take it first.
  EXPECT_TRUE(GameManager::Instance().playerNotices.pending().empty());
}

// Values that parse but mean nothing: each is read as its nearest meaning or the fresh
// value, never used as it stands.
TEST_F(PlayerInfoTest, ValuesFromTheFileAreBoundedByWhatTheyMean) {
  ASSERT_TRUE(profile.jsonParse(R"({"gold":1e136,"diamond":-5,"controlType":7,"equip_ball":99,)"
                                R"("clear_level":5000,"stage_strike":-1,"win":2147483647,"lose":2147483647,)"
                                R"("clear_grade":"-2147483648|4|5|3","best_score":"-7|120"})"));
  EXPECT_EQ(profile.gold(), 5000);  // no integer value: the fresh one
  EXPECT_EQ(profile.controlType(), 0);
  EXPECT_EQ(profile.equipBall(), 0);
  // A level beyond the last stage is pulled down to it, unlike the control type and ball above,
  // which fall back to 0.
  EXPECT_EQ(profile.clearLevel(), ConstantData::MAX_STAGE);
  EXPECT_EQ(profile.stageStrikeCount(), 0);
  // Two counters of 2147483647 cannot be added in an int, so the sum stops at the maximum.
  EXPECT_EQ(profile.totalPlay(), INT_MAX);
  EXPECT_EQ(profile.getClearGrade(1), 0);
  EXPECT_EQ(profile.getClearGrade(2), 4);
  // Grades go up to 4; 5 is not lowered to 4 but read as no grade.
  EXPECT_EQ(profile.getClearGrade(3), 0);
  // Grade 4 on stage 2 and grade 3 on stage 4 give three stars each; the refused grades add
  // nothing.
  EXPECT_EQ(profile.totalStar(), 6);
  EXPECT_EQ(profile.getBestScore(1), 0);
  EXPECT_EQ(profile.getBestScore(2), 120);
  // Numbers without a usable 64-bit integer value: far too small, just above the limit of about
  // 9.22e18, and a fraction. Each gives the fresh 5000, not a rounded or clamped amount.
  for (const char* gold : {"-1e300", "9.3e18", "1.5"}) {
    profile.resetToFresh();
    ASSERT_TRUE(profile.jsonParse(std::string(R"({"gold":)") + gold + "}"));
    EXPECT_EQ(profile.gold(), 5000) << gold;
  }
}

TEST(PlayerInfoCounters, SumsHoldAtTheEndsOfTheIntRange) {
  EXPECT_EQ(PlayerInfo::plusSaturated(2, 3), 5);
  // Signed overflow is undefined in C++, so the sum has to be held at the limit, not wrapped and
  // repaired afterwards.
  EXPECT_EQ(PlayerInfo::plusSaturated(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(PlayerInfo::plusSaturated(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(PlayerInfo::plusSaturated(INT_MIN, -1), INT_MIN);
}
