// The stage select: which stages are open, locked or bonus entries, the star total, a tap
// starting a stage, the scroll to the player's progress, and the way back.
#include "menu_test_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "services/ad_service.h"
#include "ui/framework/button_manager.h"
#include "ui/framework/scroll_controller.h"
#include "ui/menus/ui_stage_select.h"

namespace {

/// Counts the interstitials asked for.
class CountingAds : public AdService {
 public:
  void BannerView(bool) override {}
  void MediumView(bool) override {}
  void ShowInterstitial() override { ++interstitials; }
  void ShowRewardAd() override {}
  bool IsRewardReady() const override { return false; }
  int interstitials = 0;
};

// Loads the stage scene directly, without passing the main menu. The list is built from the
// profile at that moment, so tests set clear levels and grades before calling openStageSelect.
class StageSelectTest : public MenuTest {
 protected:
  UIStageSelect& openStageSelect() {
    AgreeManager::setAgreed();
    engine.scenes().loadSceneNow(ConstantData::SCENE_STAGE);
    engine.runFrame();
    auto* screen = dynamic_cast<UIStageSelect*>(manager().find(ConstantData::UI_STAGESELECT));
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // Null means that no shown element has this name, which the tests also use to prove that an
  // entry is absent.
  ButtonManager* button(const std::string& name) {
    for (GameObject* found : UiBuilder::findAll(*engine.activeScene().find("Canvas"), name)) {
      if (found->activeInHierarchy()) return found->getComponent<ButtonManager>();
    }
    return nullptr;
  }
  std::string picture(ButtonManager* stage) { return stage->_buttonImage->spriteName; }
};

TEST_F(StageSelectTest, ANewPlayerHasStageOneOpenAndStageTwoLocked) {
  openStageSelect();
  ButtonManager* first = button("stage/1");
  ButtonManager* second = button("stage/2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The number in the picture's name is the stars earned, here none.
  EXPECT_EQ(picture(first), "stage/open_0");
  EXPECT_TRUE(first->button()->interactable);
  EXPECT_EQ(picture(second), "stage/lock");
  EXPECT_FALSE(second->button()->interactable);
  EXPECT_EQ(UiBuilder::findComponent<Text>(*engine.activeScene().find("Canvas"), "totalStar/text")->shownText(), "Stars 0/3,000");
}

TEST_F(StageSelectTest, BonusStageSixOpensWithClearLevelFiveAndIsPlainLockedAtOne) {
  // At level 1 stage 6 is still out of reach, so it stands as an ordinary locked stage with no
  // bonus entry.
  PlayerInfo::Instance().setClearLevel(1);
  openStageSelect();
  ASSERT_NE(button("stage/6"), nullptr);
  EXPECT_EQ(picture(button("stage/6")), "stage/lock");
  EXPECT_EQ(button("bonus/6"), nullptr);

  PlayerInfo::Instance().setClearLevel(5);
  // Loads the scene again, so that the list is rebuilt for the new clear level.
  openStageSelect();
  ButtonManager* bonus = button("bonus/6");
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(picture(bonus), "stage/bonus");
  EXPECT_TRUE(bonus->button()->interactable);
  bonus->button()->click();
  EXPECT_TRUE(GameManager::Instance().isBonusStage);
  // The bonus stage keeps the number 6; the flag and the scene are what set it apart from an
  // ordinary stage.
  EXPECT_EQ(PlayerInfo::Instance().level, 6);
  EXPECT_EQ(engine.scenes().pendingScene(), ConstantData::SCENE_BONUS);
}

TEST_F(StageSelectTest, TappingAnOpenStageStartsIt) {
  openStageSelect();
  tap("stage/1");
  EXPECT_EQ(PlayerInfo::Instance().level, 1);
  EXPECT_FALSE(GameManager::Instance().isBonusStage);
  // Still pending, since no frame has run to carry out the change.
  EXPECT_EQ(engine.scenes().pendingScene(), ConstantData::SCENE_GAME);
}

TEST_F(StageSelectTest, TheListOpensAtThePlayersProgressAndCountsAPerfectStageAsThree) {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setClearLevel(599);
  // Grade 4 counts as three stars and grade 2 as two, which makes the 5 expected in the total.
  profile.setClearGrade(1, 4);
  profile.setClearGrade(2, 2);
  openStageSelect();
  // Stage 600 has a bonus map: the next entry is the bonus stage, open; 601 stays locked.
  ButtonManager* next = button("bonus/600");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->button()->interactable);
  ASSERT_NE(button("stage/599"), nullptr);
  // Stage 599 is cleared by level but has no grade, so it is open with no stars.
  EXPECT_EQ(picture(button("stage/599")), "stage/open_0");
  ASSERT_NE(button("stage/601"), nullptr);
  EXPECT_EQ(picture(button("stage/601")), "stage/lock");
  EXPECT_EQ(UiBuilder::findComponent<Text>(*engine.activeScene().find("Canvas"), "totalStar/text")->shownText(), "Stars 5/3,000");
}

TEST_F(StageSelectTest, NoButtonStandsForAStageAboveTheLast) {
  PlayerInfo::Instance().setClearLevel(999);
  // With bonus level 1000 recorded, the last number stands as an ordinary stage entry, and
  // bonus/1000 must be absent.
  PlayerInfo::Instance().setClearBonusLevel(1000);
  openStageSelect();
  EXPECT_NE(button("stage/999"), nullptr);
  EXPECT_NE(button("stage/1000"), nullptr);
  EXPECT_EQ(button("stage/1001"), nullptr);
  EXPECT_EQ(button("bonus/1000"), nullptr);
}

TEST_F(StageSelectTest, BackAsksForTheAdvertOnceAndReturnsToTheMenu) {
  // Past the review prompt, so interstitials are not held back.
  PlayerInfo::Instance().setReviewVisibleCount(1);
  CountingAds ads;
  AdService::install(&ads);
  openStageSelect();
  tap("gotoMain");
  // No frame runs between the taps, so the button is still shown and takes the second one, which
  // must not ask for another advert.
  tap("gotoMain");
  // Uninstalled before the local `ads` goes out of scope; its count can still be read.
  AdService::install(nullptr);
  EXPECT_EQ(ads.interstitials, 1);
  // The return is not immediate, so half a second of frames is run before the active scene is
  // checked.
  engine.runFor(0.5);
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_MAIN);
}

TEST_F(StageSelectTest, TheShopButtonsOpenTheirTabs) {
  openStageSelect();
  tap("showBallShop");
  EXPECT_EQ(topPopup(), "ShopPopup");
  EXPECT_TRUE(element("ballPanel")->activeInHierarchy());
  // The ball shop is closed first, so that the item button opens the shop anew on its own tab.
  manager().closePopup();
  tap("showItemShop");
  EXPECT_TRUE(element("itemPanel")->activeInHierarchy());
}

}  // namespace
