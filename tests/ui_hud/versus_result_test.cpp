// The end of a versus match: the game-over popup shows the versus result panel, which
// books the outcome and pays the pot once however often the popup shows; retry, rematch
// and the menu button; the finished match's room is left once.
#include "hud_test_fixture.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/hud/gameover_popup.h"

namespace {

using Mode = GameManager::GameModeType;
constexpr int LEFT_ROOM = 48;
constexpr int MULTIPLAY = 14;

class VersusResultTest : public HudTest {
 protected:
  /// A versus match against the computer, over with `isWin` for a stake of `stake`.
  void endVersus(int isWin, std::int64_t stake) {
    startMatch(Mode::MULTI);
    ASSERT_TRUE(runUntilPlayable());
    GameManager& manager = GameManager::Instance();
    manager.isWin = isWin;
    manager.bettingPrice = stake;
    manager.setEnemyName("Mina");
    manager.enemyNational = "ca";
  }
  void showGameOver() { game()->parts().popups->showPopup(ConstantData::POPUP_GAME_OVER, 0, true); }
  GameoverPopup* gameOver() { return dynamic_cast<GameoverPopup*>(manager().find(ConstantData::POPUP_GAME_OVER)); }
  GameObject* slot(const std::string& name) {
    GameoverPopup* popup = gameOver();
    return popup != nullptr ? UiBuilder::find(popup->gameObject(), "card/multi" + (name.empty() ? "" : "/" + name)) : nullptr;
  }
  std::string textAt(const std::string& name) {
    Text* text = slot(name) != nullptr ? slot(name)->getComponent<Text>() : nullptr;
    return text != nullptr ? text->shownText() : "<no text " + name + ">";
  }
  std::string textIdAt(const std::string& name) {
    Text* text = slot(name) != nullptr ? slot(name)->getComponent<Text>() : nullptr;
    return text != nullptr ? text->localizationId : "<no text " + name + ">";
  }
  bool shown(const std::string& name) { return slot(name) != nullptr && slot(name)->activeInHierarchy(); }
  void play(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) engine.runFrame();
  }
  int sentCount(int type) {
    int count = 0;
    for (const SentCall& call : host.sent) count += call.type == type ? 1 : 0;
    return count;
  }
};

struct ResultCase {
  const char* name;
  int isWin;
  std::int64_t stake;
  std::int64_t chipsAfter;  ///< from 4000 chips
  const char* title;
  const char* myReward;
  const char* enemyReward;
  bool myArrow;
  bool enemyArrow;
};

class VersusOutcomeTest : public VersusResultTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(VersusOutcomeTest, TheGameOverPopupBooksTheOutcomeAndPaysThePotOnce) {
  const ResultCase& c = GetParam();
  endVersus(c.isWin, c.stake);
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(4000);
  const int played = profile.win() + profile.lose() + profile.draw();
  showGameOver();
  ASSERT_EQ(topPopup(), ConstantData::POPUP_GAME_OVER);  // the versus panel is in it, nothing over it
  EXPECT_TRUE(shown(""));
  EXPECT_FALSE(UiBuilder::find(gameOver()->gameObject(), "card/stage")->activeSelf());
  EXPECT_EQ(profile.gold(), c.chipsAfter);
  EXPECT_EQ(profile.win() + profile.lose() + profile.draw(), played + 1);
  EXPECT_EQ(textIdAt("title"), c.title);
  EXPECT_EQ(textAt("enemy/name"), "Mina");
  EXPECT_EQ(slot("enemy/flag")->getComponent<Image>()->spriteName, "flag/ca");
  EXPECT_EQ(slot("my/flag")->getComponent<Image>()->spriteName, "flag/kr");  // the host's nation
  // The score board of the match shows the same flags.
  const ScorePanel* board = hud()->currentPanel();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(UiBuilder::find(*board->root(), "myFlag/flag")->getComponent<Image>()->spriteName, "flag/kr");
  EXPECT_EQ(textAt("my/reward/amount"), "0");
  EXPECT_EQ(shown("pot/myArrow"), c.myArrow);
  EXPECT_EQ(shown("pot/enemyArrow"), c.enemyArrow);
  play(1.2);  // 0.5 s before the pot moves, 0.5 s of counting
  EXPECT_EQ(textAt("my/reward/amount"), c.myReward);
  EXPECT_EQ(textAt("enemy/reward/amount"), c.enemyReward);
  EXPECT_EQ(textAt("pot/amount"), "0");
  // Shown twice, it pays once.
  manager().closePopup();
  showGameOver();
  play(0.2);
  EXPECT_EQ(profile.gold(), c.chipsAfter);
  EXPECT_EQ(profile.win() + profile.lose() + profile.draw(), played + 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VersusOutcomeTest,
                         ::testing::Values(ResultCase{"Win", 1, 1000, 6000, "507", "2K", "0", true, false},
                                           ResultCase{"Draw", 0, 1000, 5000, "509", "1K", "1K", true, true},
                                           ResultCase{"Loss", -1, 1000, 4000, "508", "0", "2K", false, true},
                                           ResultCase{"WinForNoStake", 1, 0, 4000, "507", "0", "0", true, false}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(VersusResultTest, TheMenuButtonLeavesTheRoomOnceForTheMainMenu) {
  endVersus(1, 0);
  showGameOver();
  tap("gotoMain");
  EXPECT_EQ(sentCount(LEFT_ROOM), 1);
  play(0.6);  // the interstitial's pause, then the menu
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_MAIN);
  EXPECT_EQ(sentCount(LEFT_ROOM), 1);  // the popup went with its scene and left no second time
}

TEST_F(VersusResultTest, ARetryAgainstTheComputerAsksForAQuickMatchAndLeavesTheRoomOnce) {
  endVersus(-1, 500);
  PlayerInfo::Instance().setGold(100);  // no longer covers the stake
  showGameOver();
  tap("retry");
  EXPECT_EQ(sentCount(MULTIPLAY), 0);  // the host bridge starts a match against the computer itself
  EXPECT_EQ(GameManager::Instance().bettingPrice, 0);
  play(0.2);
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_GAME);
  EXPECT_EQ(sentCount(LEFT_ROOM), 1);
}

TEST_F(VersusResultTest, ARematchAskedOfAPersonDisablesRetrySoASecondPressSendsNoOther) {
  endVersus(1, 0);
  GameManager::Instance().isComputer = false;
  showGameOver();
  GameoverPopup* popup = gameOver();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->retryEnabled());
  popup->retry();
  EXPECT_FALSE(popup->retryEnabled());
  EXPECT_EQ(engine.scenes().pendingScene(), ConstantData::SCENE_GAME);  // the host bridge's next match
  popup->retry();
  EXPECT_FALSE(popup->retryEnabled());
}

}  // namespace
