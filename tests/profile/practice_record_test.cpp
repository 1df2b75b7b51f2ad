// The spare practice's counters file: what it holds, the round trip through the data
// folder, the fallback to empty counters on a damaged file (kept aside, one log line) and
// the entries that are left out alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"
#include "profile/practice_record.h"

namespace {

// Exercises the one shared PracticeRecord and its counters file through the real data folder. The
// fixture empties that folder, hooks the log and reloads, so a test starts from empty counters.
// Tests then record balls or write file text, call reload() to force a fresh read, and check
// tallies, collected warnings and the files left on disk. Tests that loop over cases call SetUp()
// again for each, because folder, log list and counters are shared state.
constexpr int TOAD_EYES = 40;    // pins 4 and 6
// A mask gives pin n the bit n-1, so pins 7 and 10 are 64 + 512 = 576.
constexpr int BED_POSTS = 576;   // pins 7 and 10
constexpr int BIG_FIVE = 618;    // pins 2, 4, 6, 7 and 10

// Reads in binary, so the text can be compared byte for byte. A file that cannot be opened yields
// an empty string, which shows up later as a failed check.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(BOWLING_TEST_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int damagedCopies() {
  int count = 0;
  // Searching backwards from position 0 can match only at the start of the name, so this is a
  // prefix test and whatever follows the dash is ignored.
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::path())) {
    if (entry.path().filename().string().rfind("practice.json.damaged-", 0) == 0) ++count;
  }
  return count;
}

class PracticeRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be cleared here as well as at construction, since looping tests call SetUp() again on
    // the same fixture object.
    warnings.clear();
    // The files must go before the reload below, or the counters would come back from the previous
    // case's file.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::path())) std::filesystem::remove(entry.path());
    // Installed before the reload, so warnings raised while loading are caught too. The message is
    // a view, so its text is copied into the list.
    Log::setSink([this](Log::Level level, std::string_view message) {
      if (level >= Log::Level::WARNING) warnings.emplace_back(message);
    });
    // The instance outlives a single test, so the counts of the test before must be dropped here.
    PracticeRecord::reload();
  }
  // The sink holds a pointer to this fixture object and must be gone before the object is
  // destroyed.
  void TearDown() override { Log::setSink(nullptr); }

  std::vector<std::string> warnings;
};

}  // namespace

TEST_F(PracticeRecordTest, EachBallIsCountedForItsLeaveAndSavedAtOnce) {
  PracticeRecord& record = PracticeRecord::Instance();
  // A leave with no recorded ball reads as a zero tally.
  EXPECT_EQ(record.tally(BED_POSTS), PracticeRecord::Tally{});
  record.record(BED_POSTS, true);
  record.record(BED_POSTS, false);
  record.record(BED_POSTS, false);
  record.record(TOAD_EYES, true);
  // A Tally lists made first and missed second: one true and two false give {1, 2}.
  EXPECT_EQ(record.tally(BED_POSTS), (PracticeRecord::Tally{1, 2}));
  // No save is called between the balls and this reload, so the counts below can survive only if
  // record() wrote them itself.
  PracticeRecord::reload();  // as the next run reads it
  EXPECT_EQ(PracticeRecord::Instance().tally(BED_POSTS), (PracticeRecord::Tally{1, 2}));
  EXPECT_EQ(PracticeRecord::Instance().tally(TOAD_EYES), (PracticeRecord::Tally{1, 0}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PracticeRecordTest, TheFileReadsAndWritesAsTheGoldenFixture) {
  const std::string golden = fixture("practice_every_kind.json");
  std::vector<std::string> problems;
  // Parses the text directly, without the data folder or the shared instance. Problems come back
  // in the list passed in.
  const std::optional<PracticeRecord> read = PracticeRecord::parse(golden, problems);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read->tally(TOAD_EYES), (PracticeRecord::Tally{3, 0}));
  // A count exactly at MAX_COUNT is still accepted when read.
  EXPECT_EQ(read->tally(BED_POSTS), (PracticeRecord::Tally{12, PracticeRecord::MAX_COUNT}));
  EXPECT_EQ(read->tally(BIG_FIVE), (PracticeRecord::Tally{0, 7}));
  // The comparison is of whole text, so key order, spacing and line ends in the fixture are part
  // of the format being pinned.
  EXPECT_EQ(read->serialize(), golden);
}

TEST_F(PracticeRecordTest, ACounterStopsAtItsCeilingRatherThanWrap) {
  // The fixture already holds BED_POSTS at MAX_COUNT misses, so a single further miss reaches the
  // edge.
  ASSERT_TRUE(DataFolder::write(PracticeRecord::FILE_NAME, fixture("practice_every_kind.json")));
  PracticeRecord::reload();
  PracticeRecord::Instance().record(BED_POSTS, false);
  EXPECT_EQ(PracticeRecord::Instance().tally(BED_POSTS).missed, PracticeRecord::MAX_COUNT);
}

TEST_F(PracticeRecordTest, MasksThatAreNoLeaveAreNeitherCountedNorRead) {
  PracticeRecord& record = PracticeRecord::Instance();
  // No pins, all ten pins (2^10 - 1 = 1023), a bit for an eleventh pin, and a negative number with
  // every bit set.
  for (int mask : {0, 1023, 1024, -1}) {
    EXPECT_FALSE(PracticeRecord::isLeave(mask)) << mask;
    record.record(mask, true);
  }
  EXPECT_TRUE(record.leaves().empty());
  // A refused mask does not even cause an empty file to be written.
  EXPECT_FALSE(DataFolder::exists(PracticeRecord::FILE_NAME));
}

TEST_F(PracticeRecordTest, ADamagedFileGivesEmptyCountersOneLogLineAndIsKeptAside) {
  const char* damaged[] = {
      "",                                          // empty
      "{\"format\": 1, \"leaves\": [",             // cut short
      "[1, 2, 3]",                                 // not an object
      "{\"leaves\": []}",                          // no format
      "{\"format\": 2, \"leaves\": []}",           // a format this game does not know
      "{\"format\": \"1\", \"leaves\": []}",       // a format of the wrong kind
      "{\"format\": 1, \"leaves\": {}}",           // leaves not a list
      "\xff\xfe\x00garbage",                       // not text at all
  };
  for (const char* text : damaged) {
    // GoogleTest runs SetUp() once per test, not per loop pass. Without this call the copies and
    // warnings of earlier cases would add up and break the counts of one below.
    SetUp();
    ASSERT_TRUE(DataFolder::write(PracticeRecord::FILE_NAME, text));
    PracticeRecord::reload();
    EXPECT_TRUE(PracticeRecord::Instance().leaves().empty()) << text;
    EXPECT_EQ(warnings.size(), 1u) << text;
    EXPECT_EQ(damagedCopies(), 1) << text;
    // Together with the single copy counted above, this shows the file was moved aside rather than
    // duplicated.
    EXPECT_FALSE(DataFolder::exists(PracticeRecord::FILE_NAME)) << text;
    // The next ball starts a good file again.
    PracticeRecord::Instance().record(TOAD_EYES, true);
    PracticeRecord::reload();
    EXPECT_EQ(PracticeRecord::Instance().tally(TOAD_EYES), (PracticeRecord::Tally{1, 0})) << text;
  }
}

TEST_F(PracticeRecordTest, AnEntryOutOfRangeIsLeftOutAloneWithOneLogLine) {
  struct Case {
    const char* entry;
    bool kept;
  };
  const Case cases[] = {
      {R"({"pins": [7, 10], "made": 1, "missed": 2})", true},
      {R"({"pins": [7, 10]})", true},                      // counts missing: none yet
      {R"({"pins": [0, 10], "made": 1})", false},          // no pin 0
      {R"({"pins": [7, 11], "made": 1})", false},          // no pin 11
      {R"({"pins": [7, 7], "made": 1})", false},           // a pin twice
      {R"({"pins": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})", false},  // a full rack is no leave
      {R"({"pins": [], "made": 1})", false},               // no pin
      {R"({"pins": "7-10", "made": 1})", false},           // not a list
      {R"({"pins": [7.5, 10], "made": 1})", false},        // not a pin number
      {R"({"made": 1})", false},                           // no pins
      {R"({"pins": [7, 10], "made": -1})", false},         // a count below zero
      {R"({"pins": [7, 10], "missed": 1000000001})", false},  // beyond the ceiling
      {R"({"pins": [7, 10], "made": 9223372036854775807})", false},
      {R"({"pins": [7, 10], "made": 1.5})", false},
      {R"({"pins": [7, 10], "made": "1"})", false},
      {R"("7-10")", false},                                // not an object
  };
  for (const Case& c : cases) {
    SetUp();
    // The case under test follows a good entry for pins 4 and 6. That entry has no missed count,
    // which reads as 0, hence the {5, 0} expected below.
    const std::string text = std::string(R"({"format": 1, "leaves": [{"pins": [4, 6], "made": 5}, )") + c.entry + "]}";
    ASSERT_TRUE(DataFolder::write(PracticeRecord::FILE_NAME, text));
    PracticeRecord::reload();
    const PracticeRecord& record = PracticeRecord::Instance();
    EXPECT_EQ(record.tally(TOAD_EYES), (PracticeRecord::Tally{5, 0})) << c.entry;
    // Asks for presence rather than a tally, because an entry kept without counts and an entry
    // left out would both give a zero tally.
    EXPECT_EQ(record.leaves().contains(BED_POSTS), c.kept) << c.entry;
    EXPECT_EQ(warnings.size(), c.kept ? 0u : 1u) << c.entry;
    // One bad entry does not make the whole file count as damaged, so nothing is set aside.
    EXPECT_EQ(damagedCopies(), 0) << c.entry;
  }
}

TEST_F(PracticeRecordTest, ALeaveListedTwiceKeepsItsFirstEntry) {
  // Pin order does not matter: [10, 7] and [7, 10] both become mask 576. The second entry is
  // dropped with a warning, neither added (13) nor taking over (9).
  ASSERT_TRUE(DataFolder::write(PracticeRecord::FILE_NAME,
                                R"({"format": 1, "leaves": [{"pins": [10, 7], "made": 4}, {"pins": [7, 10], "made": 9}]})"));
  PracticeRecord::reload();
  EXPECT_EQ(PracticeRecord::Instance().tally(BED_POSTS), (PracticeRecord::Tally{4, 0}));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PracticeRecordTest, TheMostMissedLeaveIsTheOneWithMostMissesFirstOnATie) {
  PracticeRecord& record = PracticeRecord::Instance();
  // With no misses at all there is no answer, rather than the first leave with a count of zero.
  EXPECT_FALSE(record.mostMissed({TOAD_EYES, BED_POSTS, BIG_FIVE}).has_value());
  record.record(TOAD_EYES, true);  // makes alone are no misses
  EXPECT_FALSE(record.mostMissed({TOAD_EYES, BED_POSTS, BIG_FIVE}).has_value());
  record.record(BIG_FIVE, false);
  record.record(BED_POSTS, false);
  // Both have one miss. BIG_FIVE was recorded first, yet BED_POSTS wins because it stands earlier
  // in the list passed in.
  EXPECT_EQ(record.mostMissed({TOAD_EYES, BED_POSTS, BIG_FIVE}), BED_POSTS);
  record.record(BIG_FIVE, false);
  EXPECT_EQ(record.mostMissed({TOAD_EYES, BED_POSTS, BIG_FIVE}), BIG_FIVE);
  // Only the leaves asked about count.
  EXPECT_EQ(record.mostMissed({TOAD_EYES, BED_POSTS}), BED_POSTS);
}
