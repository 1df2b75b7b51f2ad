// The device id, bit for bit.
#include <gtest/gtest.h>

#include <regex>

#include "services/uuid.h"

// Builds time-based ids from fixed inputs and from the live clock, and checks their fields and
// their text. With fixed ticks and random draws the whole id is predictable; with the live clock
// only its form and a time window can be checked. Ticks are 100 ns units, shifted from 1970 to the
// 1582 start that such ids count from.
TEST(UUIDTest, FromGivenInputs) {
  // 2024-01-01 00:00:00 local; the node from the eight draws, low byte first.
  const std::int64_t ticks = 1704067200LL * 10000000LL;
  const UUID::quop_uuid_t id = UUID::create(ticks, {0x1234, 0xABCD, 0x0001, 0xFFFE, 7, 8, 9, 10});
  const std::uint64_t timestamp = static_cast<std::uint64_t>(ticks) + 122192928000000000ULL;
  EXPECT_EQ(id.time_low, static_cast<std::uint32_t>(timestamp));
  EXPECT_EQ(id.time_mid, static_cast<std::uint16_t>(timestamp >> 32));
  EXPECT_EQ(id.time_hi_and_version, static_cast<std::uint16_t>((timestamp >> 48) | 0x1000));
  // Three draws fill the six bytes. The first byte also gets its lowest bit set: 0x34 from 0x1234
  // becomes 0x35.
  EXPECT_EQ(id.node, (std::array<std::uint8_t, 6>{0x35, 0x12, 0xCD, 0xAB, 0x01, 0x00}));
  // r = bits 16..30 of (ms * 214013 + 2531011).
  const std::uint64_t state = static_cast<std::uint64_t>(ticks / 10000) * 214013u + 2531011u;
  const unsigned r = static_cast<unsigned>((state >> 16) & 0x7FFF);
  // Six bits of r are kept under the variant bits 10, so this byte lies between 0x80 and 0xBF;
  // here it is 0x9A.
  EXPECT_EQ(id.clock_seq_hi_and_reserved, ((r >> 8) & 0x3F) | 0x80);
  EXPECT_EQ(id.clock_seq_low, r & 0xFF);
  EXPECT_EQ(UUID::toText(id), "B4CC8000-A838-11EE-9A00-3512CDAB0100");
}

TEST(UUIDTest, EveryIdHasItsVersionAndVariantDigits) {
  const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
  for (int i = 0; i < 200; ++i) {
    const std::string id = UUID::M_Create_UUID();
    // A wrong length ends the test here, before substr is given an offset past the end.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    // The node's first byte has its lowest bit set.
    EXPECT_EQ(std::stoi(id.substr(24, 2), nullptr, 16) & 1, 1) << id;
  }
}

TEST(UUIDTest, TheTimestampFollowsTheLocalClock) {
  const std::int64_t before = UUID::localTicksNow();
  const std::string id = UUID::M_Create_UUID();
  const std::int64_t after = UUID::localTicksNow();
  const std::uint64_t low = std::stoull(id.substr(0, 8), nullptr, 16);
  const std::uint64_t mid = std::stoull(id.substr(9, 4), nullptr, 16);
  // The mask drops the version digit: 11EE gives 0x1EE, the top bits of the timestamp.
  const std::uint64_t high = std::stoull(id.substr(14, 4), nullptr, 16) & 0x0FFF;
  const auto stamp = static_cast<std::int64_t>((high << 48) | (mid << 32) | low);
  // The id was made between the two clock readings. Equality is allowed because the clock may not
  // advance between calls.
  EXPECT_GE(stamp, before + UUID::GREGORIAN_OFFSET);
  EXPECT_LE(stamp, after + UUID::GREGORIAN_OFFSET);
}
