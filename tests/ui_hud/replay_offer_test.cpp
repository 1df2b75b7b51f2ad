// Which throws the in-game screen offers to replay, and to whom.
#include <gtest/gtest.h>

#include <optional>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "ui/hud/replay_offer.h"

namespace {

// Checks the replay offer in two layers: first the static rule isWorthReplay over a table of throw
// pairs, then a ReplayOffer object on a small scene whose replay is faked by booleans behind
// hooks. The later tests go through offer and showReplay, then update or skipReplay, and read the
// effect from the objects' active flags and from what the hooks set. No real replay runs, so a
// test that wants one to reach its end clears playing itself.
TEST(ReplayOffer, StrikesAndSplitsMadeAreWorthAReplayAndOtherThrowsAreNot) {
  struct Case {
    SPLIT_TYPE state;
    // Decides the ALL_SPARE rows, which differ in this field alone: worth a replay after
    // BABY_SPLIT or BIG_FIVE, not after ERROR.
    SPLIT_TYPE previous;
    bool worth;
  };
  const Case cases[] = {
      {SPLIT_TYPE::STRIKE, SPLIT_TYPE::ERROR, true},
      {SPLIT_TYPE::TURKEY, SPLIT_TYPE::DOUBLE, true},
      {SPLIT_TYPE::OTHER_STRIKE, SPLIT_TYPE::OTHER_STRIKE, true},
      {SPLIT_TYPE::PERFECT_GAME, SPLIT_TYPE::ELEVEN_CONSECUTIVE_STRIKE, true},
      {SPLIT_TYPE::SPLIT_MADE, SPLIT_TYPE::BEAD_POST, true},
      // The side's last spare, after a named split: still a split made.
      {SPLIT_TYPE::ALL_SPARE, SPLIT_TYPE::BABY_SPLIT, true},
      {SPLIT_TYPE::ALL_SPARE, SPLIT_TYPE::BIG_FIVE, true},
      {SPLIT_TYPE::ALL_SPARE, SPLIT_TYPE::ERROR, false},
      {SPLIT_TYPE::SPARE, SPLIT_TYPE::ERROR, false},
      {SPLIT_TYPE::ERROR, SPLIT_TYPE::STRIKE, false},  // a plain count
      {SPLIT_TYPE::BEAD_POST, SPLIT_TYPE::STRIKE, false},  // a split left, not made
      {SPLIT_TYPE::GUTTER, SPLIT_TYPE::ERROR, false},
      {SPLIT_TYPE::MISS, SPLIT_TYPE::ERROR, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplayOffer::isWorthReplay(c.state, c.previous), c.worth)
        << static_cast<int>(c.state) << " after " << static_cast<int>(c.previous);
  }
}

class ReplayOfferScreen : public ::testing::Test {
 protected:
  ReplayOfferScreen() {
    Scene& scene = engine.activeScene();
    screen = &scene.createObject("Screen");
    notice = &scene.createObject("pinStateNotice", &screen->transform());
    // A child of the notice, so hiding the notice takes the button off the screen too.
    button = &scene.createObject("showReplay", &notice->transform());
    overlay = &scene.createObject("replayOverlay", &screen->transform());
    panel = &scene.createObject("stageUI", &screen->transform());
    // Built here and held in an optional because its constructor needs objects that the lines
    // above create.
    offer.emplace(*screen, button, overlay);
    ReplayHooks hooks;
    hooks.hasReplay = [this] { return recorded; };
    hooks.play = [this] { playing = true; };
    // Keeps its argument as well as stopping the replay, so a test can tell which kind of end was
    // asked for.
    hooks.skip = [this](bool restoreTime) {
      playing = false;
      timeRestored = restoreTime;
    };
    hooks.playing = [this] { return playing; };
    offer->setHooks(hooks);
  }

  Engine engine;
  GameObject* screen = nullptr;
  GameObject* notice = nullptr;
  GameObject* button = nullptr;
  GameObject* overlay = nullptr;
  GameObject* panel = nullptr;
  // Declared after engine, so it is destroyed before the engine whose objects it was given.
  std::optional<ReplayOffer> offer;
  bool recorded = true;
  bool playing = false;
  bool timeRestored = false;
};

TEST_F(ReplayOfferScreen, OnlyARecordedThrowOfThisDeviceOutsideVersusIsOffered) {
  // The flags are a throw of this device, then a versus match. Each refusal below changes one
  // condition of this accepted call.
  offer->offer(SPLIT_TYPE::STRIKE, true, false);
  EXPECT_TRUE(offer->offered());
  offer->withdraw();
  EXPECT_FALSE(offer->offered());
  offer->offer(SPLIT_TYPE::STRIKE, false, false);  // the versus opponent's
  EXPECT_FALSE(offer->offered());
  offer->offer(SPLIT_TYPE::STRIKE, true, true);  // in versus the opponent waits
  EXPECT_FALSE(offer->offered());
  recorded = false;
  offer->offer(SPLIT_TYPE::STRIKE, true, false);
  EXPECT_FALSE(offer->offered());
}

TEST_F(ReplayOfferScreen, TheScreenMakesWayWhileItPlaysAndComesBackAsItWas) {
  // Switched off before the replay starts; a return that simply activated every child of the
  // screen would wrongly show it.
  GameObject& hiddenBefore = engine.activeScene().createObject("itemBox", &screen->transform());
  hiddenBefore.setActive(false);
  offer->offer(SPLIT_TYPE::DOUBLE, true, false);
  offer->showReplay();
  EXPECT_TRUE(playing);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_FALSE(panel->activeSelf());

  offer->update(false);
  EXPECT_TRUE(overlay->activeSelf());  // still playing
  playing = false;  // it ran to its end
  offer->update(false);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(hiddenBefore.activeSelf());  // what was hidden stays hidden
  EXPECT_FALSE(offer->offered());  // seen once: the notice goes on without the button
}

TEST_F(ReplayOfferScreen, APopupOverTheReplayEndsItAndKeepsTheTimeItSet) {
  offer->offer(SPLIT_TYPE::SPLIT_MADE, true, false);
  offer->showReplay();
  // True means a popup lies over the screen. Here only the skip hook clears playing, so
  // timeRestored staying false shows that the hook received false.
  offer->update(true);
  EXPECT_FALSE(playing);
  EXPECT_FALSE(timeRestored);
  EXPECT_FALSE(overlay->activeSelf());

  offer->offer(SPLIT_TYPE::SPLIT_MADE, true, false);
  offer->showReplay();
  offer->skipReplay();  // a tap, the back key, a pad's B
  EXPECT_FALSE(playing);
  EXPECT_TRUE(timeRestored);
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
