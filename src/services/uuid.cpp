/*
 * Builds UUID text from the local clock and random draws. M_Create_UUID gathers the draws and the
 * time, create packs them into the fields, and toText prints those. create reads neither clock nor
 * generator, so equal inputs give equal ids.
 */
#include "services/uuid.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/random.h"

std::int64_t UUID::localTicksNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  long offset = 0;
  // tm_gmtoff is in seconds east of UTC. If the conversion fails the offset stays 0 and the result
  // is UTC.
  if (localtime_r(&seconds, &local) != nullptr) offset = local.tm_gmtoff;
  const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
      now.time_since_epoch());
  // One hour east is 3600 seconds, which adds 36000000000 ticks.
  return ticks.count() + static_cast<std::int64_t>(offset) * 10000000LL;
}

UUID::quop_uuid_t UUID::create(std::int64_t localTicks, const std::array<int, 8>& randoms) {
  quop_uuid_t uuid;
  const auto timestamp = static_cast<std::uint64_t>(localTicks + GREGORIAN_OFFSET);
  uuid.time_low = static_cast<std::uint32_t>(timestamp & 0xFFFFFFFFu);
  uuid.time_mid = static_cast<std::uint16_t>((timestamp >> 32) & 0xFFFFu);
  // The OR yields version digit 1 as long as the timestamp is below 2^60, which leaves its top
  // four bits clear.
  uuid.time_hi_and_version = static_cast<std::uint16_t>(((timestamp >> 48) & 0xFFFFu) | 0x1000u);

  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < randoms.size(); ++i) {
    // A draw of 0x1234 gives the bytes 0x34, 0x12.
    bytes[2 * i] = static_cast<std::uint8_t>(randoms[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>((randoms[i] >> 8) & 0xFF);
  }
  for (std::size_t i = 0; i < uuid.node.size(); ++i) uuid.node[i] = bytes[i];
  // The lowest bit of the first node byte is the multicast bit; setting it keeps a random node
  // from matching a real network card's address.
  uuid.node[0] |= 0x01;

  // One step of the classic linear congruential generator, seeded with the milliseconds.
  std::uint64_t state = static_cast<std::uint64_t>(localTicks / 10000);
  state = state * 214013u + 2531011u;
  const unsigned r = static_cast<unsigned>((state >> 16) & 0x7FFFu);
  // The top two bits become binary 10, the UUID variant, so this byte is 0x80 to 0xBF: r = 0x1234
  // gives 0x92 here and 0x34 below.
  uuid.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(((r >> 8) & 0x3Fu) | 0x80u);
  uuid.clock_seq_low = static_cast<std::uint8_t>(r & 0xFFu);
  return uuid;
}

std::string UUID::toText(const quop_uuid_t& uuid) {
  // 32 hex digits, 4 dashes and the terminator.
  char text[37];
  std::snprintf(text, sizeof(text), "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                static_cast<unsigned>(uuid.time_low), static_cast<unsigned>(uuid.time_mid),
                static_cast<unsigned>(uuid.time_hi_and_version),
                static_cast<unsigned>(uuid.clock_seq_hi_and_reserved),
                static_cast<unsigned>(uuid.clock_seq_low), uuid.node[0], uuid.node[1], uuid.node[2],
                uuid.node[3], uuid.node[4], uuid.node[5]);
  return text;
}

std::string UUID::M_Create_UUID() {
  std::array<int, 8> randoms{};
  for (int& value : randoms) value = Random::global().range(0, 65535);
  return toText(create(localTicksNow(), randoms));
}
