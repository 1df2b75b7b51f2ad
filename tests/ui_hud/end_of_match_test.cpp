// The end of a match: continue pricing and payment, the result paid once, the sponsor
// video, and the item box's stock and purchases.
#include "hud_test_fixture.h"

#include "ui/hud/continue_popup.h"
#include "ui/hud/gameover_popup.h"
#include "ui/hud/sponsor_ads.h"

namespace {

using Mode = GameManager::GameModeType;

// Every test here starts from endStage, which ends no match by play: no ball is thrown, so the
// score stays 0. The first target therefore decides the outcome: 0 gives a cleared stage, 100 a
// failed one. The tests then open the popup themselves and read it through the typed getters.
class EndOfMatchTest : public HudTest {
 protected:
  /// A stage whose targets and rewards the test chooses, its match over.
  void endStage(int target1, int target2, int target3) {
    startMatch(Mode::STAGE);
    ASSERT_TRUE(runUntilPlayable());
    GameManager& manager = GameManager::Instance();
    // Written after the stage has loaded and run up to its first ball, so these values are the
    // ones in force when a popup reads them.
    manager.stageScore1 = target1;
    manager.stageScore2 = target2;
    manager.stageScore3 = target3;
    // A different amount for each grade, so the gold gained tells which reward was paid: 100 more
    // means one star.
    manager.stageReward1 = 100;
    manager.stageReward2 = 200;
    manager.stageReward3 = 300;
    manager.stageRewardPerfect = 1000;
  }
  // Gives null when the popup found is of another class, so a caller must have checked that the
  // popup is open before it uses the result.
  ContinuePopup* continuePopup() { return dynamic_cast<ContinuePopup*>(manager().find(ConstantData::POPUP_CONTINUE)); }
  GameoverPopup* gameOver() { return dynamic_cast<GameoverPopup*>(manager().find(ConstantData::POPUP_GAME_OVER)); }
};

// The price follows GameManager's continueCount, which a paid continue raises: 5 diamonds at a
// count of 0, 10 at a count of 1.
TEST_F(EndOfMatchTest, AContinueCostsMoreEachTimeAndAddsAFrame) {
  endStage(100, 150, 200);
  PlayerInfo::Instance().setDiamond(20);
  game()->parts().popups->showPopup(ConstantData::POPUP_CONTINUE, 0, true);
  ASSERT_EQ(topPopup(), ConstantData::POPUP_CONTINUE);
  EXPECT_TRUE(findButton("showRewardContinue") != nullptr);  // the first continue offers the video
  // Read before paying, because the continue raises currentMaxFrame itself.
  const int frames = game()->currentMaxFrame;
  tap("continueGame");
  // 20 diamonds less the first price of 5.
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 15);
  EXPECT_EQ(game()->currentMaxFrame, frames + 1);
  EXPECT_EQ(GameManager::Instance().continueCount, 1);
  EXPECT_EQ(topPopup(), "none");
  // The second offer costs 10 and has no video.
  game()->parts().popups->showPopup(ConstantData::POPUP_CONTINUE, 0, true);
  EXPECT_EQ(ContinuePopup::getContinuePrice(), 10);
  EXPECT_EQ(findButton("showRewardContinue"), nullptr);
  // Set by hand to reach a late continue without buying the ones between. A steady rise of 5 would
  // ask 55 at this count, so the expected 50 shows that the price stops short of that.
  GameManager::Instance().continueCount = 10;
  EXPECT_EQ(ContinuePopup::getContinuePrice(), 50);
}

// With 4 diamonds the player is one short of the first price of 5. The refusal must leave the
// diamonds and the frame count as they were, and put the shop's offer on top of the continue popup
// instead of replacing it.
TEST_F(EndOfMatchTest, AContinueWithoutDiamondsOffersTheShopAndTakesNothing) {
  endStage(100, 150, 200);
  PlayerInfo::Instance().setDiamond(4);
  game()->parts().popups->showPopup(ConstantData::POPUP_CONTINUE, 0, true);
  const int frames = game()->currentMaxFrame;
  tap("continueGame");
  EXPECT_EQ(topPopup(), ConstantData::POPUP_CHOICE);
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 4);
  EXPECT_EQ(game()->currentMaxFrame, frames);
  tap("close");
  EXPECT_EQ(topPopup(), ConstantData::POPUP_CONTINUE);  // still offered below the shop's offer
}

// The popup is called directly because tap needs a shown button, and the first call closes the
// popup. A second payment would be easy to see: the price is 10 by then, so 5 diamonds would be
// left instead of 15, and two frames would be added.
TEST_F(EndOfMatchTest, ADoubleTapOnTheContinuePaysOnce) {
  endStage(100, 150, 200);
  PlayerInfo::Instance().setDiamond(20);
  game()->parts().popups->showPopup(ConstantData::POPUP_CONTINUE, 0, true);
  ContinuePopup* popup = continuePopup();
  ASSERT_NE(popup, nullptr);
  const int frames = game()->currentMaxFrame;
  popup->continueGame();
  popup->continueGame();
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 15);
  EXPECT_EQ(game()->currentMaxFrame, frames + 1);
}

TEST_F(EndOfMatchTest, DecliningTheContinueShowsTheFailedStage) {
  endStage(100, 150, 200);
  game()->parts().popups->showPopup(ConstantData::POPUP_CONTINUE, 0, true);
  // The back key counts as declining: it leads on to the result, not back to the lane. The score
  // of 0 is below the first target of 100, hence grade 0 and no way to the next stage.
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), ConstantData::POPUP_GAME_OVER);
  EXPECT_EQ(gameOver()->stagePanel().grade(), 0);
  EXPECT_FALSE(gameOver()->nextEnabled());
}

TEST_F(EndOfMatchTest, TheStageIsGradedAndPaidOnceHoweverOftenItsResultShows) {
  endStage(0, 50, 100);  // a score of 0 clears with one star
  // Read before the popup opens, because showing the result is what pays the reward.
  const std::int64_t gold = PlayerInfo::Instance().gold();
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  ASSERT_EQ(topPopup(), ConstantData::POPUP_GAME_OVER);
  EXPECT_EQ(gameOver()->stagePanel().grade(), 1);
  EXPECT_EQ(PlayerInfo::Instance().gold(), gold + 100);
  // startMatch plays stage 3 unless told otherwise, so the grade and the cleared level are
  // recorded under 3.
  EXPECT_EQ(PlayerInfo::Instance().getClearGrade(3), 1);
  EXPECT_EQ(PlayerInfo::Instance().clearLevel(), 3);
  EXPECT_TRUE(gameOver()->nextEnabled());
  // The second showing is of the same match. Paying again would bring the gold to 200 above the
  // start, and the play count would become 2.
  manager().closePopup();
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  EXPECT_EQ(PlayerInfo::Instance().gold(), gold + 100);
  EXPECT_EQ(PlayerInfo::Instance().reviewGamePlayCount(), 1);
}

// A score of 0 meets three targets of 0, which gives the full grade. The stars are then sampled at
// 0.9 s, 1.05 s and 2.55 s of game time after the popup opens.
TEST_F(EndOfMatchTest, TheStarsDropInOneAfterAnother) {
  endStage(0, 0, 0);  // three stars
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  ResultStagePanel& panel = gameOver()->stagePanel();
  EXPECT_EQ(panel.grade(), 3);
  engine.runFor(0.9);
  EXPECT_EQ(panel.starScale(0), 0.0f);
  // 1.05 s in, the first star has begun and the second has not, so the two can't be starting
  // together.
  engine.runFor(0.15);
  EXPECT_GT(panel.starScale(0), 1.0f);  // scaling in from four times its size
  EXPECT_EQ(panel.starScale(1), 0.0f);
  engine.runFor(1.5);
  for (int star = 0; star < 3; ++star) EXPECT_FLOAT_EQ(panel.starScale(star), 1.0f) << star;
  // Index 3 is the perfect emblem, which shares the scale getter with the three stars.
  EXPECT_EQ(panel.starScale(3), 0.0f);  // no emblem without a perfect game
}

TEST_F(EndOfMatchTest, NextAfterAClearedStageGoesToTheNextStage) {
  endStage(0, 50, 100);
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  tap("next");
  // The scene change is not checked straight after the tap; half a second of frames lets it
  // finish.
  engine.runFor(0.5);
  EXPECT_EQ(PlayerInfo::Instance().level, 4);
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_GAME);
}

TEST_F(EndOfMatchTest, NextPlaysABonusStageBeforeItsStageUntilItWasCleared) {
  endStage(0, 50, 100);
  // Changed after stage 3 was loaded, so the next stage is 6 without playing stage 5 first.
  PlayerInfo::Instance().level = 5;  // stage 6 has a bonus stage
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  tap("next");
  engine.runFor(0.5);
  // The level already reads 6 during the bonus stage, so isBonusStage and the scene tell the two
  // apart. The later tap on next must leave the level at 6 and clear the flag.
  EXPECT_EQ(PlayerInfo::Instance().level, 6);
  EXPECT_TRUE(GameManager::Instance().isBonusStage);
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_BONUS);
  // The bonus stage's result records it; next then plays stage 6 itself.
  ASSERT_TRUE(runUntil([this] { return hud() != nullptr && game() != nullptr; }, 2));
  // The new scene has its own screen and game, so the popup can be opened only once both exist
  // again. No ball is needed, since showing the result records the bonus stage.
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  EXPECT_EQ(PlayerInfo::Instance().clearBonusLevel(), 6);
  tap("next");
  engine.runFor(0.5);
  EXPECT_EQ(PlayerInfo::Instance().level, 6);
  EXPECT_FALSE(GameManager::Instance().isBonusStage);
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_GAME);
}

TEST_F(EndOfMatchTest, TheSponsorVideoPaysOnlyWhenWatchedToTheEnd) {
  // The fixture starts each test with no ad service, so a test that plays the video has to install
  // one before the popup opens.
  SponsorAdService::install();
  endStage(0, 50, 100);
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  // Emptied after the result is up, so that whatever is counted below comes from the video.
  PlayerInfo::Instance().setDiamond(0);
  tap("showRewardAd");
  ASSERT_EQ(topPopup(), SponsorPopup::NAME);
  engine.runFor(2);
  tap("closeSponsor");  // closed early
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 0);
  EXPECT_EQ(topPopup(), ConstantData::POPUP_GAME_OVER);
  // The button was used up; a new showing offers it again.
  manager().closePopup();
  game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
  tap("showRewardAd");
  // 5.2 s is long enough for the video to count as watched, where 2 s was not. Payment is checked
  // after the close in both cases.
  engine.runFor(5.2);
  tap("closeSponsor");
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 2);
}

TEST_F(EndOfMatchTest, TheSponsorVideoPaysAContinueInsteadOfDiamonds) {
  SponsorAdService::install();
  endStage(100, 150, 200);
  // With no diamonds the ordinary continue could not be paid, so an added frame must come from the
  // video.
  PlayerInfo::Instance().setDiamond(0);
  game()->parts().popups->showPopup(ConstantData::POPUP_CONTINUE, 0, true);
  const int frames = game()->currentMaxFrame;
  tap("showRewardContinue");
  engine.runFor(5.2);
  tap("closeSponsor");
  // One more frame after the close lets the continue take effect before it is checked.
  engine.runFrame();
  EXPECT_EQ(game()->currentMaxFrame, frames + 1);
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 0);
  EXPECT_EQ(topPopup(), "none");
}

TEST_F(HudTest, TheItemBoxUsesStockThenSellsForDiamonds) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  PlayerInfo& profile = PlayerInfo::Instance();
  // Box 0 is SIZE_UP with stock to use, box 3 is TWIN_BALL with none, so the two paths of useItem
  // are both taken.
  profile.setItemCount(ConstantData::ITEM_TYPE::SIZE_UP, 3);
  profile.setItemCount(ConstantData::ITEM_TYPE::TWIN_BALL, 0);
  profile.setDiamond(10);
  tap("showItemBox");
  ItemBoxPanel& box = hud()->itemBox();
  EXPECT_EQ(box.boxText(0), "3");
  tap("useItem/0");
  EXPECT_EQ(box.boxText(0), "2");
  EXPECT_FALSE(box.boxInteractable(0));  // once a ball
  EXPECT_EQ(profile.itemCount(ConstantData::ITEM_TYPE::SIZE_UP), 2);
  // An empty box shows its price and opens the purchase panel; a double tap pays once.
  EXPECT_EQ(box.boxText(3), std::to_string(box.price(3)));
  tap("useItem/3");
  ASSERT_TRUE(box.purchaseShown());
  EXPECT_EQ(box.purchaseType(), 3);
  tap("buyItem");
  // Called directly as the second half of a double tap. Paying twice would leave 10 less two
  // prices.
  box.buyItem();
  EXPECT_EQ(profile.diamond(), 10 - box.price(3));
  // The bought item is used at once rather than stored: the stock stays at 0 and the box locks as
  // it does after a use from stock.
  EXPECT_EQ(profile.itemCount(ConstantData::ITEM_TYPE::TWIN_BALL), 0);
  EXPECT_FALSE(box.boxInteractable(3));
  // Every box is usable again at the next ball.
  hud()->resetForNextRound();
  EXPECT_TRUE(box.boxInteractable(0));
}

TEST_F(HudTest, BuyingAnItemWithoutDiamondsOffersTheShop) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  PlayerInfo::Instance().setItemCount(ConstantData::ITEM_TYPE::GHOST_BALL, 0);
  // One diamond is less than the price of box 4. The purchase panel still opens; the check for
  // diamonds comes at buyItem, which offers the shop and takes nothing.
  PlayerInfo::Instance().setDiamond(1);
  tap("showItemBox");
  tap("useItem/4");
  tap("buyItem");
  EXPECT_EQ(topPopup(), ConstantData::POPUP_CHOICE);
  EXPECT_EQ(PlayerInfo::Instance().diamond(), 1);
}

TEST_F(HudTest, AnUnknownItemIsRefusedWithANotice) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  const int diamonds = PlayerInfo::Instance().diamond();
  // The panel is called directly, since no button exists for these indexes. They lie on both sides
  // of the valid range.
  hud()->itemBox().useItem(7);
  hud()->itemBox().useItem(-1);
  hud()->itemBox().showDiscription(9);
  EXPECT_EQ(PlayerInfo::Instance().diamond(), diamonds);
  // Has to stop the test here, because back() on an empty vector is undefined. The fixture keeps
  // messages of warning level and above.
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("no item of type"), std::string::npos);
}

TEST_F(HudTest, AnItemsDescriptionClosesByItselfAndTurnsTheOtherHintOff) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  tap("showItemBox");
  tap("showDiscription/0");
  // The second hint is opened while the first is still up; one description type is held at a time,
  // so it becomes 1.
  tap("showDiscription/1");
  EXPECT_EQ(hud()->itemBox().descriptionType(), 1);
  engine.runFor(2.6);
  EXPECT_FALSE(hud()->itemBox().descriptionShown());
}

}  // namespace

namespace {

TEST_F(HudTest, AnItemUsedInAVersusMatchIsSentToTheOpponent) {
  startMatch(Mode::MULTI);
  ASSERT_TRUE(runUntilPlayable());
  PlayerInfo::Instance().setItemCount(ConstantData::ITEM_TYPE::SIZE_UP, 2);
  // Drops what was sent while the match started, so the payload found below comes from the item.
  // It is two bytes: the message type, then the box index.
  host.sent.clear();
  tap("showItemBox");
  tap("useItem/0");
  EXPECT_TRUE(sentPayload({static_cast<std::uint8_t>(MESSAGE::USE_ITEM), 0}));
}

}  // namespace
