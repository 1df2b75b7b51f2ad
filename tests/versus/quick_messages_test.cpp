// Quick messages: one send per button per 10 s, stacking rows, 3 s on screen, received
// ids checked.
#include <gtest/gtest.h>

#include "services/test_doubles.h"
#include "versus/quick_messages.h"

namespace {

// Presses quick-message buttons, feeds in received ids and steps time by hand, then reads the
// rows, the strip offset and what was sent. Two clocks are in play: press takes an absolute time
// for the limit per button, while update takes a frame length that moves the strip and ages the
// rows. Local presses leave through the hook into sent; received ids come in through the shared
// _multiMessage queue, from which update takes one per call.
class QuickMessagesTest : public GameStateTest {
 protected:
  std::vector<int> sent;
  QuickMessages messages{[this](int type) { sent.push_back(type); }};
};

}  // namespace

TEST_F(QuickMessagesTest, HowItIsUsed) {
  EXPECT_TRUE(messages.press(3, 100.0));
  EXPECT_EQ(sent, std::vector<int>{3});
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].isMyMessage);
  EXPECT_EQ(messages.shown()[0].type, 3);
  GameManager::Instance()._multiMessage.push_back(6);
  messages.update(0.1f);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_FALSE(messages.shown()[1].isMyMessage);
  EXPECT_TRUE(GameManager::Instance()._multiMessage.empty());
}

TEST_F(QuickMessagesTest, AButtonSendsOncePerTenSeconds) {
  EXPECT_TRUE(messages.press(1, 50.0));
  EXPECT_FALSE(messages.press(1, 55.0));
  EXPECT_FALSE(messages.isButtonInteractive(1, 59.9));
  EXPECT_TRUE(messages.press(2, 55.0));  // another button back to back
  // The wait ends at exactly ten seconds, counted from the accepted press at 50.0; the refused one
  // at 55.0 did not restart it.
  EXPECT_TRUE(messages.isButtonInteractive(1, 60.0));
  EXPECT_TRUE(messages.press(1, 60.0));
  EXPECT_EQ(sent, (std::vector<int>{1, 2, 1}));
  // 8 and -1 lie outside the ids, while 7 is still a message in the receiving test below.
  EXPECT_FALSE(messages.press(8, 0.0));
  EXPECT_FALSE(messages.press(-1, 0.0));
}

TEST_F(QuickMessagesTest, MessagesStackOneRowApartAndTheStripScrollsUpARowEach) {
  for (int type : {0, 1, 2}) messages.createMessageBox(type, true);
  ASSERT_EQ(messages.shown().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(messages.shown()[i].y, -107.0f * static_cast<float>(i));
  messages.update(0.5f);  // 160 units at 320 per second
  EXPECT_FLOAT_EQ(messages.stripY(), 160.0f);
  messages.update(1.0f);
  // At full speed 1.5 s would give 480 units, but the strip is held at 3 * 107 = 321.
  EXPECT_FLOAT_EQ(messages.stripY(), 321.0f);  // stops at three rows
}

TEST_F(QuickMessagesTest, AMessageDisappearsAfterThreeSecondsAndItsBoxIsReused) {
  messages.createMessageBox(4, false);
  messages.update(2.9f);
  EXPECT_EQ(messages.shown().size(), 1u);
  messages.update(0.2f);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(messages.keptForReuse(), 1u);
  messages.createMessageBox(5, true);
  EXPECT_EQ(messages.keptForReuse(), 0u);
  EXPECT_EQ(messages.shown()[0].slot, 0);
  EXPECT_TRUE(messages.shown()[0].isMyMessage);
  EXPECT_FLOAT_EQ(messages.shown()[0].y, -107.0f);  // the next row, not the reused box's old one
}

TEST_F(QuickMessagesTest, OneReceivedIdAFrameAndIdsThatAreNoMessageAreDropped) {
  auto& queue = GameManager::Instance()._multiMessage;
  // A zero frame length takes one id per update without ageing the rows.
  queue = {2, 200, 7};
  messages.update(0.0f);
  EXPECT_EQ(messages.shown().size(), 1u);
  messages.update(0.0f);
  EXPECT_EQ(messages.shown().size(), 1u);  // 200 is no message
  messages.update(0.0f);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].type, 7);
  EXPECT_TRUE(sent.empty());  // received messages are not sent back
}
