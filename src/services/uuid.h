// The device id stored in the profile: a version-1 style UUID with a random node.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class UUID {
 public:
  struct quop_uuid_t {
    std::uint32_t time_low = 0;
    std::uint16_t time_mid = 0;
    std::uint16_t time_hi_and_version = 0;
    std::uint8_t clock_seq_hi_and_reserved = 0;
    std::uint8_t clock_seq_low = 0;
    std::array<std::uint8_t, 6> node{};
  };

  /// 100-ns intervals between 1582-10-15 and 1970-01-01.
  static constexpr std::int64_t GREGORIAN_OFFSET = 122192928000000000LL;

  /// A new id from the local date-time and the run's random generator:
  /// "XXXXXXXX-XXXX-1XXX-YXXX-XXXXXXXXXXXX", upper-case hex, 36 characters.
  static std::string M_Create_UUID();

  /// The same from given inputs: `localTicks` is the local date-time in 100-ns intervals
  /// since 1970-01-01 (the clock-sequence seed is its milliseconds), `randoms` the eight
  /// draws in [0, 65535) that give the node bytes (low byte, then high byte, each).
  static quop_uuid_t create(std::int64_t localTicks, const std::array<int, 8>& randoms);
  static std::string toText(const quop_uuid_t& uuid);

  /// The local date-time now, in 100-ns intervals since 1970-01-01.
  static std::int64_t localTicksNow();
};
