// Fuzz target: one message of the game-relay protocol, through every decoder. Whatever
// a decoder takes must stay inside its limits.
#include <cstdint>
#include <cstdlib>

#include "platform/host/relay_protocol.h"

using namespace RelayProtocol;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto message = split(bytes);
  if (!message) return 0;
  // Each decoder gets the body whatever kind the message claims, so a body can decode as a hello
  // under another kind.
  if (const auto hello = decodeHello(message->body)) {
    if (hello->version == VERSION && message->kind == Kind::HELLO) {
      if (!isValidCode(hello->code) || hello->name.size() > MAX_NAME_BYTES) std::abort();
      // The comparison covers the whole input, kind included, so an accepted hello has exactly one
      // encoding and no stray bytes after it.
      if (encodeHello(*hello) != Bytes(bytes.begin(), bytes.end())) std::abort();
    }
  }
  if (const auto refused = decodeRefused(message->body)) (void)describe(refused->reason);
  (void)decodePing(message->body);
  // This checks one direction only: a valid payload must fit the limit, while a body within it may
  // still be invalid.
  if (isValidPayload(message->body) && message->body.size() > MAX_PAYLOAD_BYTES) std::abort();
  const std::string text(reinterpret_cast<const char*>(message->body.data()), message->body.size());
  if (cutToCharacters(text, MAX_NAME_BYTES).size() > MAX_NAME_BYTES) std::abort();
  return 0;
}
