/*
 * Turns one thrown ball into bytes for the opponent's device and back. encode() writes the fields
 * in a fixed order and decode() reads them at the matching offsets, so a change to one needs the
 * same change in the other. decode() checks length and flags before it reads a number, and gives
 * no record at all if one number is out of range.
 */
#include "versus/throw_record.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Shifting the bits out low byte first fixes the byte order whatever the host's own is: 1.0f,
// 0x3F800000, goes out as 00 00 80 3F.
void appendFloat(ThrowRecord::Bytes& out, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
}

float readFloat(std::span<const std::uint8_t> data, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(data[at + k]) << (8 * k);
  return std::bit_cast<float>(bits);
}

constexpr std::uint8_t kKnownFlags = 0x3F;
/// Far beyond any lane: a value out here is damage, not a throw.
constexpr float kFarthest = 1000.0f;

bool isSane(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }

}  // namespace

ThrowRecord::Bytes ThrowRecord::encode() const {
  const std::size_t points = std::min(path.size(), MAX_POINTS);
  Bytes out;
  out.reserve(BASE_SIZE + POINT_SIZE * points);
  out.push_back(KIND);
  out.push_back(itemFlags & kKnownFlags);
  for (const GameManager::PIN_INFO& pin : pins) {
    appendFloat(out, pin._delayTime);
    out.push_back(pin._isKinematic ? 1 : 0);
  }
  for (std::size_t j = 0; j < points; ++j) {
    appendFloat(out, path[j].x);
    appendFloat(out, path[j].z);
  }
  return out;
}

std::optional<ThrowRecord> ThrowRecord::decode(std::span<const std::uint8_t> data) {
  const std::size_t base = BASE_SIZE - 1;  // the kind byte is not part of the data
  // The first test also keeps the unsigned subtraction from wrapping. With 67 bytes, 67 - 51 = 16
  // gives 2 points, and the reads below stay inside the data.
  if (data.size() < base || (data.size() - base) % POINT_SIZE != 0) return std::nullopt;
  const std::size_t points = (data.size() - base) / POINT_SIZE;
  if (points > MAX_POINTS || (data[0] & ~kKnownFlags) != 0) return std::nullopt;
  ThrowRecord record;
  record.itemFlags = data[0];
  for (std::size_t k = 0; k < record.pins.size(); ++k) {
    // Pin 9 has its delay at 46..49 and its standing byte at 50, just before the path at 51.
    record.pins[k]._delayTime = readFloat(data, 1 + 5 * k);
    record.pins[k]._isKinematic = data[5 + 5 * k] != 0;
    if (!isSane(record.pins[k]._delayTime, 0.0f, kFarthest)) return std::nullopt;
  }
  record.path.reserve(points);
  for (std::size_t j = 0; j < points; ++j) {
    const Point point{readFloat(data, base + POINT_SIZE * j), readFloat(data, base + 4 + POINT_SIZE * j)};
    if (!isSane(point.x, -kFarthest, kFarthest) || !isSane(point.z, -kFarthest, kFarthest)) return std::nullopt;
    record.path.push_back(point);
  }
  return record;
}
