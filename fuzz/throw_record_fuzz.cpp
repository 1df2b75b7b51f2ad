// Fuzz target: a throw record as the opponent's machine sent it (the bytes after the
// kind). A record that is taken must come back byte for byte when sent again, and
// every number in it must be one a lane can hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "versus/throw_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto record = ThrowRecord::decode(bytes);
  if (!record) return 0;
  if (record->path.size() > ThrowRecord::MAX_POINTS) std::abort();
  for (const auto& pin : record->pins) {
    if (!std::isfinite(pin._delayTime) || pin._delayTime < 0.0f) std::abort();
  }
  for (const auto& point : record->path) {
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) std::abort();
  }
  const ThrowRecord::Bytes again = record->encode();
  // The standing bytes are read as "non-zero stands" and sent back as 1.
  if (again.size() != size + 1) std::abort();
  for (std::size_t i = 0; i < size; ++i) {
    const bool standingByte = i >= 5 && i <= 50 && (i - 5) % 5 == 0;
    if (standingByte ? (again[i + 1] != 0) != (data[i] != 0) : again[i + 1] != data[i]) std::abort();
  }
  return 0;
}
