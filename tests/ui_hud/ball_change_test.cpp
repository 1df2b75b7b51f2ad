// The ball button of a match: the in-game ball shop between throws, the new ball on the
// lane at once, and in a versus match the change sent to the opponent.
#include "hud_test_fixture.h"

#include "lane/move_ball.h"
#include "ui/versus/versus_match_setup.h"

namespace {

using Mode = GameManager::GameModeType;

MoveBall* ball() { return dynamic_cast<MoveBall*>(Game::Instance()->parts().ball); }

TEST_F(HudTest, TheBallButtonOpensTheBallShopAndTheEquippedBallRollsNext) {
  PlayerInfo::Instance().setOwnedBall(3);
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  EXPECT_TRUE(hud()->isShown("showBallChange"));
  tap("showBallChange");
  ASSERT_EQ(topPopup(), ConstantData::POPUP_SHOP_BALL);
  tap("equipBall/3");
  EXPECT_EQ(PlayerInfo::Instance().equipBall(), 3);
  EXPECT_EQ(ball()->ballType(), 3);
}

TEST_F(HudTest, TheBallButtonShowsOnlyWhileTheBallWaitsForTheLocalPlayer) {
  startMatch(Mode::PIN_100);
  ASSERT_TRUE(runUntilPlayable());
  EXPECT_TRUE(hud()->isShown("showBallChange"));  // no item box here, but a ball to choose
  EXPECT_FALSE(hud()->isShown("showItemBox"));
  game()->parts().ball->setBallStatus(BallStatus::MOVE);
  hud()->showBoxSelect(false);
  EXPECT_FALSE(hud()->isShown("showBallChange"));
  hud()->showBallChange();  // a late press while the ball rolls opens nothing
  EXPECT_EQ(topPopup(), "none");
}

TEST_F(HudTest, ABallChangedInAVersusMatchIsSentToTheOpponent) {
  PlayerInfo::Instance().setOwnedBall(5);
  startMatch(Mode::MULTI);
  VersusMatchSetup::attach(engine.activeScene(), *game(), *game()->parts().popups);
  ASSERT_TRUE(runUntilPlayable());
  host.sent.clear();
  tap("showBallChange");
  tap("equipBall/5");
  EXPECT_TRUE(sentPayload({static_cast<std::uint8_t>(MESSAGE::BALL_CHANGED), 5}));
}

TEST_F(HudTest, TheQuickMessageTrayIsTheScreensThirdBox) {
  startMatch(Mode::MULTI);
  VersusMatchSetup::attach(engine.activeScene(), *game(), *game()->parts().popups);
  ASSERT_TRUE(runUntilPlayable());
  ASSERT_TRUE(hud()->isShown("showBallChange"));
  // Open, the ball and item buttons step aside; the back key closes it, not the match.
  tap("showMessageBox");
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::MESSAGEBOX);
  EXPECT_FALSE(hud()->isShown("showBallChange"));
  EXPECT_FALSE(hud()->isShown("showItemBox"));
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), "none");
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::BASE);
  EXPECT_TRUE(hud()->isShown("showBallChange"));
  // A message sent closes it too.
  tap("showMessageBox");
  tap("sendMessage/1");
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::BASE);
  EXPECT_TRUE(hud()->isShown("showBallChange"));
}

}  // namespace
