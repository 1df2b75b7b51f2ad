// The desktop host's own protocol between a game and the versus relay (bowling-relay),
// carried as ENet messages. The first byte of each message is its kind.
//
// Game -> relay:
//   HELLO   "BWLR", u16 protocol version, u8 intent (OPEN a room / JOIN one),
//           u8 code length + code, u8 name length + name (UTF-8), 12-byte player record
//   DATA    one versus payload as the game sent it (its own first byte is its kind)
//   LEAVE   the player left the match
// Relay -> game:
//   WAITING      the room is open and waits for the friend (u8 length + code)
//   REFUSED      u8 reason, then a text for the log
//   GAMESTART    the match-start text "s|m|e"
//   ENEMY_NAME   the opponent's display name
//   PEER_DATA    a payload of the opponent, as it sent it
//   PING         int32 little-endian link figure (see RelayProtocol::PING_UNIT_MS)
//   ENEMY_MISSING the opponent left or went silent
//
// Every decoder checks every length against the bytes it was given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace RelayProtocol {

using Bytes = std::vector<std::uint8_t>;

/// Changes whenever a message changes shape; a game and a relay of different
/// versions refuse to play together.
constexpr std::uint16_t VERSION = 1;
constexpr std::array<std::uint8_t, 4> MAGIC{'B', 'W', 'L', 'R'};

/// The relay's default UDP port.
constexpr std::uint16_t DEFAULT_PORT = 7311;
/// Invitation codes: 4..12 characters of A-Z and 2-9 (no 0/O or 1/I to misread).
constexpr std::size_t MIN_CODE_LENGTH = 4;
constexpr std::size_t MAX_CODE_LENGTH = 12;
/// A code the game makes: 8 characters of 32 are 40 random bits, so that with a relay
/// full of rooms and its limit on wrong codes a stranger cannot find a room by trying.
constexpr std::size_t MADE_CODE_LENGTH = 8;
constexpr std::size_t MAX_NAME_BYTES = 32;
constexpr std::size_t PLAYER_RECORD_SIZE = 12;

/// The link figure is the round trip from one player through the relay to the other
/// and back, in units of 5 ms: below 20 (100 ms) is a good internet link.
constexpr std::uint32_t PING_UNIT_MS = 5;

/// Versus payload limits the relay enforces: a throw record is 52 + 8 x N bytes with N
/// at most the samples of the longest throw (25 s at one sample per 0.2 s, plus the
/// release sample).
constexpr std::size_t THROW_RECORD_BASE = 52;
constexpr std::size_t THROW_POINT_BYTES = 8;
constexpr std::size_t MAX_THROW_POINTS = 126;
constexpr std::size_t MAX_PAYLOAD_BYTES = THROW_RECORD_BASE + THROW_POINT_BYTES * MAX_THROW_POINTS;
/// Largest message either side sends (a PEER_DATA with the largest payload).
constexpr std::size_t MAX_MESSAGE_BYTES = MAX_PAYLOAD_BYTES + 1;

enum class Kind : std::uint8_t {
  HELLO = 1,
  DATA = 2,
  LEAVE = 3,
  WAITING = 10,
  REFUSED = 11,
  GAMESTART = 12,
  ENEMY_NAME = 13,
  PEER_DATA = 14,
  PING = 15,
  ENEMY_MISSING = 16,
};

enum class Intent : std::uint8_t { OPEN = 1, JOIN = 2 };

enum class Refusal : std::uint8_t {
  BAD_HELLO = 1,
  OTHER_VERSION = 2,
  UNKNOWN_CODE = 3,
  ROOM_FULL = 4,
  CODE_IN_USE = 5,
  RELAY_FULL = 6,
  TOO_MANY_TRIES = 7,  ///< this address gave too many unknown codes lately
};

struct Hello {
  std::uint16_t version = VERSION;
  Intent intent = Intent::OPEN;
  std::string code;
  std::string name;
  std::array<std::uint8_t, PLAYER_RECORD_SIZE> record{};
};

struct Refused {
  Refusal reason = Refusal::BAD_HELLO;
  std::string text;
};

/// A message as received: its kind and the bytes after the kind byte.
struct Message {
  Kind kind;
  std::span<const std::uint8_t> body;
};

/// The kind and body of `bytes`; nothing for an empty message or an unknown kind.
std::optional<Message> split(std::span<const std::uint8_t> bytes);

/// Whether `code` is a well-formed invitation code.
bool isValidCode(const std::string& code);
/// A fresh invitation code of `length` characters (clamped to 4..12), each drawn from the
/// system's random source.
std::string makeCode(std::size_t length = MADE_CODE_LENGTH);
/// Whether `payload` is a versus payload the relay passes on: a known kind with its
/// exact size (a throw record of 52 + 8 x N bytes, N <= MAX_THROW_POINTS).
bool isValidPayload(std::span<const std::uint8_t> payload);

Bytes encodeHello(const Hello& hello);
/// Decodes a HELLO body. A wrong magic or version still decodes the version (so the
/// relay can say which), with `version` set and nothing else trusted.
std::optional<Hello> decodeHello(std::span<const std::uint8_t> body);

Bytes encodeData(std::span<const std::uint8_t> payload);
Bytes encodeLeave();
Bytes encodeWaiting(const std::string& code);
Bytes encodeRefused(const Refused& refused);
std::optional<Refused> decodeRefused(std::span<const std::uint8_t> body);
Bytes encodeText(Kind kind, const std::string& text);  ///< GAMESTART, ENEMY_NAME
Bytes encodePeerData(std::span<const std::uint8_t> payload);
Bytes encodePing(std::int32_t figure);
std::optional<std::int32_t> decodePing(std::span<const std::uint8_t> body);
Bytes encodeEnemyMissing();

/// The match-start text "s|m|e": s 1 for the side that opened, m this side's record
/// and e the opponent's, each as decimal bytes joined by ",".
std::string gamestartText(bool opened, std::span<const std::uint8_t> mine, std::span<const std::uint8_t> theirs);

/// The longest start of `text` of at most `limit` bytes that ends on a UTF-8 character
/// boundary (a name cut to fit is never left with half a character).
std::string cutToCharacters(const std::string& text, std::size_t limit);

/// A human-readable reason for a refusal.
std::string describe(Refusal reason);

}  // namespace RelayProtocol
