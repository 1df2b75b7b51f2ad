// The throw record: its sent bytes, and the checks on what arrives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/host/relay_protocol.h"
#include "versus/throw_record.h"

namespace {

using Bytes = ThrowRecord::Bytes;

// Checks ThrowRecord in both directions: the bytes encode writes and the ones decode accepts. An
// encoded record is a kind byte (3), a flags byte, ten pins of five bytes and eight bytes per path
// point, so its fixed part is 52 bytes. decode takes the record without the kind byte, which makes
// that part 51 and every offset one lower. putFloat overwrites one float at such an offset, lowest
// byte first, to build records that must be refused.
void putFloat(Bytes& bytes, std::size_t at, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(bits >> (8 * k));
}

/// The received form (no kind byte) of a record with `points` path points.
Bytes received(std::size_t points) {
  ThrowRecord record;
  // These values are accepted by decode, so a refused case fails for the one thing it changes.
  record.path.assign(points, {0.5f, 10.0f});
  Bytes bytes = record.encode();
  bytes.erase(bytes.begin());
  return bytes;
}

}  // namespace

TEST(ThrowRecord, HowItIsUsed) {
  ThrowRecord sent;
  sent.itemFlags = ThrowRecord::SIZE_UP | ThrowRecord::SKIPPED;
  sent.pins[3] = {1.25f, false};
  sent.path = {{-0.5f, 0.0f}, {0.25f, 40.0f}};
  Bytes bytes = sent.encode();
  ASSERT_EQ(bytes.size(), 52u + 16u);
  EXPECT_EQ(bytes[0], 3);
  const auto back = ThrowRecord::decode(std::span(bytes).subspan(1));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->itemFlags, sent.itemFlags);
  EXPECT_FLOAT_EQ(back->pins[3]._delayTime, 1.25f);
  EXPECT_FALSE(back->pins[3]._isKinematic);
  EXPECT_TRUE(back->pins[0]._isKinematic);
  ASSERT_EQ(back->path.size(), 2u);
  EXPECT_FLOAT_EQ(back->path[1].z, 40.0f);
}

TEST(ThrowRecord, GoldenBytesOfAThrowWithoutPath) {
  // Pin 1 standing and never hit, all others down at 0.5 s: a 52-byte record.
  ThrowRecord record;
  for (auto& pin : record.pins) pin = {0.5f, false};
  record.pins[0] = {0.0f, true};
  const Bytes bytes = record.encode();
  ASSERT_EQ(bytes.size(), 52u);
  const Bytes data(bytes.begin() + 1, bytes.end());
  EXPECT_EQ(data[0], 0);                                    // no items
  EXPECT_EQ(Bytes(data.begin() + 1, data.begin() + 5), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(data[5], 1);                                    // pin 1 stands
  // A pin is a four-byte delay and then its standing byte, so pin index n has that byte at 5 + 5 *
  // n: 10 for the second pin, 50 for the last.
  for (std::size_t at = 10; at <= 50; at += 5) EXPECT_EQ(data[at], 0) << at;
  EXPECT_EQ(Bytes(data.begin() + 6, data.begin() + 10), (Bytes{0x00, 0x00, 0x00, 0x3F}));  // 0.5f
}

TEST(ThrowRecord, TheLongestPathIsCutToWhatAPeerTakes) {
  ThrowRecord record;
  record.path.assign(ThrowRecord::MAX_POINTS + 40, {0.0f, 1.0f});
  EXPECT_EQ(record.encode().size(), 52u + 8u * ThrowRecord::MAX_POINTS);
  // The relay's limit is the same record.
  EXPECT_EQ(RelayProtocol::MAX_THROW_POINTS, ThrowRecord::MAX_POINTS);
  EXPECT_TRUE(RelayProtocol::isValidPayload(record.encode()));
}

TEST(ThrowRecord, MalformedRecordsAreRefused) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"one byte short", Bytes(50, 0)});
  Bytes ragged = received(1);
  // This leaves 51 + 7 bytes, and 7 is not a whole number of 8-byte points.
  ragged.pop_back();
  cases.push_back({"half a point", ragged});
  Bytes tooLong = received(ThrowRecord::MAX_POINTS);
  // A whole extra point keeps the length a multiple of the point size, so the count alone is
  // wrong.
  tooLong.resize(tooLong.size() + ThrowRecord::POINT_SIZE, 0);
  cases.push_back({"too many points", tooLong});
  Bytes flags = received(0);
  flags[0] = 0x40;
  cases.push_back({"an unknown flag", flags});
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f, 5000.0f};
  for (float value : bad) {
    Bytes delay = received(0);
    // Offset 21 is the delay of pin index 4: the flags byte, then four pins of five bytes.
    putFloat(delay, 1 + 5 * 4, value);
    cases.push_back({"a pin delay out of reach", delay});
    Bytes point = received(2);
    // Offset 63 is z of the second point: 51 fixed bytes, one point of 8, then 4 for x. The delay
    // case's -1 becomes -2000 here, a value refused as a coordinate.
    putFloat(point, 51 + 8 + 4, value == -1.0f ? -2000.0f : value);
    cases.push_back({"a path point out of reach", point});
  }
  for (const Case& c : cases) EXPECT_FALSE(ThrowRecord::decode(c.bytes)) << c.what;
  // Both ends of the path length are accepted: exactly MAX_POINTS, and no points at all.
  EXPECT_TRUE(ThrowRecord::decode(received(ThrowRecord::MAX_POINTS)));
  EXPECT_TRUE(ThrowRecord::decode(received(0)));
}
