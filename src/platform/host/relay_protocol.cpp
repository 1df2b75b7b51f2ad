/*
 * Builds and reads the byte messages between a game and the relay, and holds the rules for codes
 * and payloads. Each encoder starts from withKind, so the kind byte comes first; split takes that
 * byte off again, and the decoders work on the body behind it. Decoders answer nothing for a body
 * they cannot read, so a caller has to test the result before using it. Nothing here keeps state
 * between calls.
 */
#include "platform/host/relay_protocol.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace RelayProtocol {

namespace {

constexpr char kCodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

Bytes withKind(Kind kind) { return Bytes{static_cast<std::uint8_t>(kind)}; }

// The length goes out as one byte, so limit must stay at or below 255; the callers pass 12 and 32.
// Longer text is cut by bytes.
void appendShortText(Bytes& out, const std::string& text, std::size_t limit) {
  const std::size_t length = std::min(text.size(), limit);
  out.push_back(static_cast<std::uint8_t>(length));
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

/// Reads a length-prefixed text at `at`; nothing when the bytes run out or it is too long.
std::optional<std::string> readShortText(std::span<const std::uint8_t> body, std::size_t& at, std::size_t limit) {
  if (at >= body.size()) return std::nullopt;
  const std::size_t length = body[at++];
  // Once the length byte is taken, at is no larger than body.size(), so the subtraction cannot
  // wrap.
  if (length > limit || body.size() - at < length) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(body.data() + at), length);
  at += length;
  return text;
}

// The numbers 4 to 9 between the two groups belong to no kind and are refused, so the cast in
// split yields a named Kind.
bool isKnownKind(std::uint8_t kind) {
  return (kind >= static_cast<std::uint8_t>(Kind::HELLO) && kind <= static_cast<std::uint8_t>(Kind::LEAVE)) ||
         (kind >= static_cast<std::uint8_t>(Kind::WAITING) && kind <= static_cast<std::uint8_t>(Kind::ENEMY_MISSING));
}

}  // namespace

std::optional<Message> split(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || !isKnownKind(bytes[0])) return std::nullopt;
  // The body is a view into bytes, not a copy, and must not outlive them.
  return Message{static_cast<Kind>(bytes[0]), bytes.subspan(1)};
}

bool isValidCode(const std::string& code) {
  if (code.size() < MIN_CODE_LENGTH || code.size() > MAX_CODE_LENGTH) return false;
  // strchr also finds the terminating zero of the alphabet, so a zero character needs its own
  // test.
  return std::all_of(code.begin(), code.end(), [](char c) { return std::strchr(kCodeAlphabet, c) != nullptr && c != '\0'; });
}

std::string makeCode(std::size_t length) {
  // random_device reads the system's random source: a code must not follow from the
  // time or from an earlier code.
  std::random_device source;
  // The bounds are inclusive: sizeof is 33 with the terminating zero, so the picks run from 0 to
  // 31.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kCodeAlphabet) - 2);
  std::string code;
  for (std::size_t i = 0; i < std::clamp(length, MIN_CODE_LENGTH, MAX_CODE_LENGTH); ++i) {
    code.push_back(kCodeAlphabet[pick(source)]);
  }
  return code;
}

bool isValidPayload(std::span<const std::uint8_t> payload) {
  if (payload.empty()) return false;
  switch (payload[0]) {
    case 2: return payload.size() == 1;  // ready for start
    case 3:                              // throw record
      // The lower bound is tested first, because the subtraction is unsigned and would wrap.
      // Accepted sizes are 52, 60, 68 and so on up to 1060.
      return payload.size() >= THROW_RECORD_BASE && payload.size() <= MAX_PAYLOAD_BYTES &&
             (payload.size() - THROW_RECORD_BASE) % THROW_POINT_BYTES == 0;
    case 11:                             // quick message
    case 12:                             // item used
    case 13:                             // ball changed
      return payload.size() == 2;
    default: return false;
  }
}

Bytes encodeHello(const Hello& hello) {
  Bytes out = withKind(Kind::HELLO);
  out.insert(out.end(), MAGIC.begin(), MAGIC.end());
  // Low byte first, as decodeHello reads it: version 1 goes out as 1, 0.
  out.push_back(static_cast<std::uint8_t>(hello.version & 0xFF));
  out.push_back(static_cast<std::uint8_t>(hello.version >> 8));
  out.push_back(static_cast<std::uint8_t>(hello.intent));
  appendShortText(out, hello.code, MAX_CODE_LENGTH);
  appendShortText(out, hello.name, MAX_NAME_BYTES);
  out.insert(out.end(), hello.record.begin(), hello.record.end());
  return out;
}

std::optional<Hello> decodeHello(std::span<const std::uint8_t> body) {
  // The body starts after the kind byte: magic at 0 to 3, version at 4 and 5, intent at 6.
  if (body.size() < MAGIC.size() + 2 || !std::equal(MAGIC.begin(), MAGIC.end(), body.begin())) return std::nullopt;
  Hello hello;
  hello.version = static_cast<std::uint16_t>(body[4] | (body[5] << 8));
  // Only the version is filled in here, so a caller must compare it before using the code, name or
  // record.
  if (hello.version != VERSION) return hello;  // another version: the rest may mean something else
  std::size_t at = 6;
  if (at >= body.size()) return std::nullopt;
  const std::uint8_t intent = body[at++];
  if (intent != static_cast<std::uint8_t>(Intent::OPEN) && intent != static_cast<std::uint8_t>(Intent::JOIN)) {
    return std::nullopt;
  }
  hello.intent = static_cast<Intent>(intent);
  auto code = readShortText(body, at, MAX_CODE_LENGTH);
  if (!code || !isValidCode(*code)) return std::nullopt;
  auto name = readShortText(body, at, MAX_NAME_BYTES);
  // The record must be exactly the remaining 12 bytes; this also keeps the copy below inside
  // hello.record.
  if (!name || body.size() - at != PLAYER_RECORD_SIZE) return std::nullopt;
  hello.code = std::move(*code);
  hello.name = std::move(*name);
  std::copy(body.begin() + static_cast<std::ptrdiff_t>(at), body.end(), hello.record.begin());
  return hello;
}

Bytes encodeData(std::span<const std::uint8_t> payload) {
  Bytes out = withKind(Kind::DATA);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Bytes encodeLeave() { return withKind(Kind::LEAVE); }

Bytes encodeWaiting(const std::string& code) {
  Bytes out = withKind(Kind::WAITING);
  appendShortText(out, code, MAX_CODE_LENGTH);
  return out;
}

Bytes encodeRefused(const Refused& refused) {
  Bytes out = withKind(Kind::REFUSED);
  out.push_back(static_cast<std::uint8_t>(refused.reason));
  out.insert(out.end(), refused.text.begin(), refused.text.end());
  return out;
}

std::optional<Refused> decodeRefused(std::span<const std::uint8_t> body) {
  // Reasons outside 1 to 7 are refused, so the cast below gives a named Refusal.
  if (body.empty() || body[0] < static_cast<std::uint8_t>(Refusal::BAD_HELLO) ||
      body[0] > static_cast<std::uint8_t>(Refusal::TOO_MANY_TRIES)) {
    return std::nullopt;
  }
  Refused refused;
  refused.reason = static_cast<Refusal>(body[0]);
  refused.text.assign(reinterpret_cast<const char*>(body.data() + 1), body.size() - 1);
  return refused;
}

Bytes encodeText(Kind kind, const std::string& text) {
  Bytes out = withKind(kind);
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

Bytes encodePeerData(std::span<const std::uint8_t> payload) {
  Bytes out = withKind(Kind::PEER_DATA);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Bytes encodePing(std::int32_t figure) {
  Bytes out = withKind(Kind::PING);
  // Shifting an unsigned value keeps negative figures well defined; 300 goes out as 44, 1, 0, 0.
  const auto value = static_cast<std::uint32_t>(figure);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  return out;
}

std::optional<std::int32_t> decodePing(std::span<const std::uint8_t> body) {
  if (body.size() != 4) return std::nullopt;
  std::uint32_t value = 0;
  for (int k = 0; k < 4; ++k) value |= static_cast<std::uint32_t>(body[static_cast<std::size_t>(k)]) << (8 * k);
  return static_cast<std::int32_t>(value);
}

Bytes encodeEnemyMissing() { return withKind(Kind::ENEMY_MISSING); }

// Records {1, 2} and {3, 4} with opened true give "1|1,2|3,4".
std::string gamestartText(bool opened, std::span<const std::uint8_t> mine, std::span<const std::uint8_t> theirs) {
  auto join = [](std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (i > 0) text += ",";
      text += std::to_string(bytes[i]);
    }
    return text;
  };
  return std::string(opened ? "1" : "0") + "|" + join(mine) + "|" + join(theirs);
}

std::string cutToCharacters(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // end is the first byte to be dropped, which exists because the text is longer than limit. In
  // "aé" with limit 2 that byte is the second half of "é", so the cut moves back to 1 and leaves
  // "a".
  std::size_t end = limit;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string describe(Refusal reason) {
  switch (reason) {
    case Refusal::BAD_HELLO: return "the relay did not understand this game";
    case Refusal::OTHER_VERSION: return "the relay runs another version of the game";
    case Refusal::UNKNOWN_CODE: return "no match waits under that code";
    case Refusal::ROOM_FULL: return "that match is already full";
    case Refusal::CODE_IN_USE: return "that code is already taken";
    case Refusal::RELAY_FULL: return "the relay has no room for another match";
    case Refusal::TOO_MANY_TRIES: return "too many wrong codes from this address; try again in a minute";
  }
  // Reached only by a value outside the enum, since the switch names each reason.
  return "refused";
}

}  // namespace RelayProtocol
