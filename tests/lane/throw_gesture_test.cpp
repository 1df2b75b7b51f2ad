// The scripted throw tokens "X@V" and "X@V~S".
#include "lane/throw_gesture.h"

#include <gtest/gtest.h>

namespace {

// A token without "~" steers 0, as the first one shows. The list also sits on both edges of each
// range: -1.4 and 1.4 for X, 7 and -7 for V, so the limits themselves are accepted.
TEST(ThrowGesture, TokensGiveAimSpeedAndSteering) {
  std::string error;
  const auto list = ThrowGesture::parseList("0.35@0,-1.4@7~1,1.4@-7~-1,0@0.5~0", error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->size(), 4u);
  EXPECT_FLOAT_EQ((*list)[0].x, 0.35f);
  EXPECT_EQ((*list)[0].steer, 0);
  EXPECT_FLOAT_EQ((*list)[1].x, -1.4f);
  EXPECT_FLOAT_EQ((*list)[1].v, 7.0f);
  EXPECT_EQ((*list)[1].steer, 1);
  EXPECT_EQ((*list)[2].steer, -1);
  EXPECT_FLOAT_EQ((*list)[3].v, 0.5f);
}

TEST(ThrowGesture, BadTokensAreRefusedWithAReason) {
  const struct {
    const char* list;
    // A fragment that may stand anywhere in the error text, so the rest of the wording can change
    // freely.
    const char* reason;
  } cases[] = {
      {"", "no throws"},         {"0.3", "is not X@V"},      {"a@1", "decimal numbers"},
      {"0@", "decimal numbers"}, {"1.5@0", "-1.4..1.4"},     {"0@7.5", "-7..7"},
      {"0@0~2", "-1, 0 or 1"},   {"0@0,", "is not X@V"},     {"0@nan", "decimal numbers"},
      {"0@1e1", "decimal numbers"},
  };
  // In "0@0," the comma opens a second, empty token, and that alone refuses the whole list.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ThrowGesture::parseList(c.list, error)) << c.list;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.list << ": " << error;
  }
}

}  // namespace
