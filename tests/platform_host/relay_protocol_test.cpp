// The game-relay protocol: golden bytes of the hello, every decoder against short and
// long bodies, codes and payload sizes.
#include <gtest/gtest.h>

#include <set>

#include "platform/host/relay_protocol.h"

using namespace RelayProtocol;

// Pins the relay messages down byte by byte: a hello goes through encoding, splitting into kind
// and body, and decoding, and must come back unchanged. The other tests feed the decoders bodies
// that are too short, too long or out of range and expect an empty result. Codes, payload sizes
// and name cutting are checked on their own, with values on both sides of their limits.
TEST(RelayProtocol, HowItIsUsed) {
  Hello hello;
  hello.intent = Intent::JOIN;
  hello.code = "ABCD23";
  hello.name = "Ana";
  hello.record = {107, 114, 1, 0, 0, 0, 2, 0, 0, 0, 3, 4};
  const Bytes bytes = encodeHello(hello);
  const auto message = split(bytes);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->kind, Kind::HELLO);
  const auto back = decodeHello(message->body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->intent, Intent::JOIN);
  EXPECT_EQ(back->code, "ABCD23");
  EXPECT_EQ(back->name, "Ana");
  EXPECT_EQ(back->record, hello.record);
}

TEST(RelayProtocol, GoldenHello) {
  Hello hello;
  hello.code = "WXYZ";
  hello.name = "b";
  // In order: the kind, four fixed letters, two version bytes, the intent, the code after its
  // length, the name after its length, then twelve record bytes, zero because none were set.
  const Bytes expected = {1,   'B', 'W', 'L', 'R', 1, 0, 1, 4, 'W', 'X', 'Y', 'Z', 1, 'b',
                          0,   0,   0,   0,   0,   0, 0, 0, 0, 0,   0,   0};
  EXPECT_EQ(encodeHello(hello), expected);
}

TEST(RelayProtocol, EveryCutOrExtendedHelloIsRefused) {
  Hello hello;
  hello.code = "ABCD23";
  hello.name = "someone";
  const Bytes good = encodeHello(hello);
  // Decoders take the body without the leading kind byte, so offsets below are one less than in
  // the whole message.
  const std::span<const std::uint8_t> body(good.data() + 1, good.size() - 1);
  for (std::size_t cut = 0; cut < body.size(); ++cut) EXPECT_FALSE(decodeHello(body.first(cut))) << cut;
  Bytes longer(body.begin(), body.end());
  longer.push_back(0);
  EXPECT_FALSE(decodeHello(longer));
  Bytes badCode(body.begin(), body.end());
  // Offset 8 is the code's first character: four letters, two version bytes, the intent and the
  // code length come before it.
  badCode[8] = 'O';  // not in the code alphabet
  EXPECT_FALSE(decodeHello(badCode));
  Bytes badIntent(body.begin(), body.end());
  badIntent[6] = 9;
  EXPECT_FALSE(decodeHello(badIntent));
}

TEST(RelayProtocol, AnotherVersionIsReadOnlyForItsNumber) {
  Hello hello;
  hello.version = VERSION + 1;
  Bytes bytes = encodeHello(hello);
  // Seven bytes keep the kind, the four letters and the version, and nothing after them.
  bytes.resize(7);  // whatever follows may mean something else
  const auto back = decodeHello(std::span(bytes).subspan(1));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->version, VERSION + 1);
  EXPECT_TRUE(back->code.empty());
}

TEST(RelayProtocol, Codes) {
  for (const char* good : {"ABCD", "ABCDEFGH2345", "Z9Z9Z9"}) EXPECT_TRUE(isValidCode(good)) << good;
  for (const char* bad : {"", "ABC", "ABCDEFGH23456", "abcd", "AB0D", "AB1D", "ABOD", "ABID", "AB D", "AB-D"}) {
    EXPECT_FALSE(isValidCode(bad)) << bad;
  }
  // The explicit length keeps the zero byte inside the text; without it the string would end at
  // "AB" and fail for its length instead.
  EXPECT_FALSE(isValidCode(std::string("AB\0D", 4)));
  std::set<std::string> made;
  for (int i = 0; i < 200; ++i) {
    const std::string code = makeCode();
    EXPECT_EQ(code.size(), MADE_CODE_LENGTH);
    EXPECT_TRUE(isValidCode(code)) << code;
    made.insert(code);
  }
  EXPECT_EQ(made.size(), 200u);  // 40 random bits each: no repeats
  // Lengths outside the limits are pulled to the nearest one, not refused.
  EXPECT_EQ(makeCode(2).size(), MIN_CODE_LENGTH);
  EXPECT_EQ(makeCode(40).size(), MAX_CODE_LENGTH);
}

TEST(RelayProtocol, PayloadSizes) {
  struct Case {
    Bytes payload;
    bool valid;
  };
  // Round brackets make that many bytes of value 3, so the first byte is 3 as well. Such payloads
  // grow in steps of 8: 52 and 60 pass, 51 and 61 do not. The last case keeps to the step and
  // fails on size alone.
  std::vector<Case> cases = {
      {{}, false},        {{2}, true},          {{2, 0}, false},     {{11, 7}, true},  {{11}, false},
      {{12, 1}, true},    {{13, 9}, true},      {{13, 9, 9}, false}, {{4, 1}, false},  {{99}, false},
      {Bytes(52, 3), true}, {Bytes(51, 3), false}, {Bytes(60, 3), true}, {Bytes(61, 3), false},
      {Bytes(MAX_PAYLOAD_BYTES, 3), true}, {Bytes(MAX_PAYLOAD_BYTES + 8, 3), false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(isValidPayload(cases[i].payload), cases[i].valid) << i;
}

TEST(RelayProtocol, SmallMessages) {
  EXPECT_FALSE(split(Bytes{}));
  EXPECT_FALSE(split(Bytes{0}));
  EXPECT_FALSE(split(Bytes{4}));
  EXPECT_FALSE(split(Bytes{17}));
  const Bytes ping = encodePing(-7);
  EXPECT_EQ(decodePing(split(ping)->body), -7);
  // A ping body is exactly four bytes, so three and five are both refused.
  EXPECT_FALSE(decodePing(Bytes{1, 2, 3}));
  EXPECT_FALSE(decodePing(Bytes{1, 2, 3, 4, 5}));
  const Bytes refused = encodeRefused({Refusal::ROOM_FULL, "full"});
  EXPECT_EQ(decodeRefused(split(refused)->body)->reason, Refusal::ROOM_FULL);
  EXPECT_FALSE(decodeRefused(Bytes{}));
  EXPECT_FALSE(decodeRefused(Bytes{0}));
  EXPECT_FALSE(decodeRefused(Bytes{8}));
  EXPECT_EQ(gamestartText(true, Bytes{1, 2}, Bytes{255}), "1|1,2|255");
}

TEST(RelayProtocol, NamesAreCutOnCharacters) {
  EXPECT_EQ(cutToCharacters("abc", 5), "abc");
  EXPECT_EQ(cutToCharacters("abcdef", 3), "abc");
  // The limit counts bytes: three would keep only the first half of the last character, so the cut
  // falls back to two.
  EXPECT_EQ(cutToCharacters("ab\xC3\xA9", 3), "ab");           // é would be cut in half
  EXPECT_EQ(cutToCharacters("\xE6\x97\xA5\xE6\x9C\xAC", 5), "\xE6\x97\xA5");
  EXPECT_EQ(cutToCharacters("\xF0\x9F\x8E\xB3x", 4), "\xF0\x9F\x8E\xB3");
}
