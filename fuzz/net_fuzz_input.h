// Shared by the network fuzz targets: a fuzz input read as a list of messages, each a
// one-byte tag (who sends it), a two-byte little-endian length and that many bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

struct FuzzMessage {
  std::uint8_t tag = 0;
  std::vector<std::uint8_t> bytes;
};

/// At most `most` messages of at most `largest` bytes; a cut-short last one keeps what is there.
inline std::vector<FuzzMessage> fuzzMessages(std::span<const std::uint8_t> data, std::size_t most,
                                             std::size_t largest) {
  std::vector<FuzzMessage> messages;
  std::size_t at = 0;
  while (at + 3 <= data.size() && messages.size() < most) {
    FuzzMessage message;
    message.tag = data[at];
    const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), largest);
    at += 3;
    const std::size_t taken = std::min(length, data.size() - at);
    message.bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                         data.begin() + static_cast<std::ptrdiff_t>(at + taken));
    at += taken;
    messages.push_back(std::move(message));
  }
  return messages;
}
