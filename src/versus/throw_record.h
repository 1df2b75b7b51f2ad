// One ball of the versus opponent as it travels between the two devices: the items that
// were on, whether the turn timer skipped the ball, each pin's result, and the ball's
// path on the lane (x and z, one point per 0.2 s from the release).
//
// Sent form: byte 0 is the DATA kind (3), byte 1 the item flags, then ten pins of a
// float delay and a standing byte, then the points as float pairs: 52 + 8 x N bytes,
// little-endian. The receiver gets the bytes after the kind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "profile/game_manager.h"

struct ThrowRecord {
  using Bytes = std::vector<std::uint8_t>;

  static constexpr std::uint8_t KIND = 3;
  static constexpr std::size_t BASE_SIZE = 52;  ///< sent bytes without path points
  static constexpr std::size_t POINT_SIZE = 8;
  /// The most points a throw samples: 25 s at one per 0.2 s, plus the release sample.
  static constexpr std::size_t MAX_POINTS = 126;

  // Item flag bits.
  static constexpr std::uint8_t SIZE_UP = 1 << 0;
  static constexpr std::uint8_t GUTTER_BLOCKER = 1 << 1;
  static constexpr std::uint8_t BONUS_PIN = 1 << 2;
  static constexpr std::uint8_t TWIN_BALL = 1 << 3;
  static constexpr std::uint8_t GHOST_BALL = 1 << 4;
  static constexpr std::uint8_t SKIPPED = 1 << 5;  ///< the turn timer ran out

  struct Point {
    float x = 0.0f;
    float z = 0.0f;
  };

  std::uint8_t itemFlags = 0;
  std::array<GameManager::PIN_INFO, 10> pins{};
  std::vector<Point> path;

  /// The sent form, kind byte first. A path longer than MAX_POINTS keeps its first
  /// MAX_POINTS points (a peer would refuse a longer record).
  Bytes encode() const;
  /// The received form (without the kind byte); nothing when its length is not
  /// 51 + 8 x N with N <= MAX_POINTS, a flag bit above SKIPPED is set, or a number is
  /// not finite or lies far off any lane (a negative delay, a point 1000 units away).
  static std::optional<ThrowRecord> decode(std::span<const std::uint8_t> data);
};
