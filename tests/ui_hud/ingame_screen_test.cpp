// The in-game screen on real match scenes: the panel of each mode, the back key in each
// state, the notices, the pins and the gauges.
#include "hud_test_fixture.h"

#include "match/match_ball.h"
#include "platform/ui/text.h"
#include "ui/menus/match_pause_entry.h"

namespace {

using Mode = GameManager::GameModeType;

TEST_F(HudTest, AMatchSceneGetsTheRealScreen) {
  startMatch(Mode::STAGE);
  ASSERT_NE(hud(), nullptr);
  // The game, the UI manager and the static instance must all lead to the same screen object, or
  // notices would go to a screen that isn't shown.
  EXPECT_EQ(game()->parts().ingameUI, hud());
  EXPECT_EQ(manager().topScreen(), hud());
  ASSERT_NE(hud()->currentPanel(), nullptr);
  EXPECT_TRUE(hud()->currentPanel()->shown());
  // Panels are looked up by the numeric value of the game mode, so the enum's values and the panel
  // indexes have to agree.
  EXPECT_EQ(hud()->currentPanel(), hud()->panel(static_cast<int>(Mode::STAGE)));
  // Waits out the camera flight and the frame notice; the buttons checked below belong to the
  // state after them.
  EXPECT_TRUE(runUntilPlayable());
  EXPECT_TRUE(hud()->isShown("showItemBox"));
  EXPECT_TRUE(hud()->isShown("pause"));
  EXPECT_FALSE(hud()->isShown("skipCamMove"));
}

TEST_F(HudTest, TheCameraFlightShowsSkipInsteadOfPauseAndTheFrameNoticeFollows) {
  startMatch(Mode::STAGE);
  engine.runFrame();
  EXPECT_TRUE(hud()->isShown("skipCamMove"));
  EXPECT_FALSE(hud()->isShown("pause"));
  EXPECT_EQ(hud()->stageAlertText(), "Stage 3");
  tap("skipCamMove");
  // Polling stops on the first frame of the notice, so the times measured below start from its
  // beginning.
  EXPECT_TRUE(runUntil([this] { return hud()->uiState() == INGAME_UI_STAGE::FRAME_NOTICE; }, 3));
  EXPECT_EQ(hud()->frameNoticeText(), "Frame 1");
  EXPECT_TRUE(hud()->isShown("pause"));
  // The frame notice holds the ball for a second, then hands it over.
  engine.runFor(0.5);
  EXPECT_FALSE(game()->isItemUseable());
  // 1.1 s in total, just past the second for which the notice holds the ball.
  engine.runFor(0.6);
  EXPECT_TRUE(game()->isItemUseable());
}

TEST_F(HudTest, ABonusStageHasNoScoreBoardAndNoItemButton) {
  startMatch(Mode::STAGE, 5, true);
  EXPECT_TRUE(hud()->isShown("bonusUI"));
  // The panel still exists on a bonus stage but is hidden, which is why it can be asked for its
  // board below.
  EXPECT_FALSE(hud()->currentPanel()->shown());
  ASSERT_TRUE(runUntilPlayable());
  EXPECT_FALSE(hud()->isShown("showItemBox"));
  // A score sent to the screen must not reach the hidden board: the first mark stays empty instead
  // of showing 7.
  hud()->setScore(ConstantData::PLAYER_1, {{7, 0, 0, 0}});
  EXPECT_EQ(hud()->currentPanel()->myBoard()->shownMark(0, 0), "");
  // Called directly because there is no button to tap. The request is refused and the state stays
  // at BASE.
  hud()->showItemBox();
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::BASE);
}

TEST_F(HudTest, TheBackKeyInEachState) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  // The item box open: the back key closes it.
  tap("showItemBox");
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::ITEMBOX);
  manager().OnBackKey();
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::BASE);
  EXPECT_FALSE(hud()->itemBox().shown());
  EXPECT_EQ(topPopup(), "none");
  // During the notices it does nothing.
  for (INGAME_UI_STAGE notice : {INGAME_UI_STAGE::FRAME_NOTICE, INGAME_UI_STAGE::PINSTATE_NOTICE}) {
    // The state is set by hand, so each notice is met without a throw and without its timer
    // running.
    hud()->setUiState(notice);
    manager().OnBackKey();
    EXPECT_EQ(topPopup(), "none");
  }
  // While the ball rolls it does nothing; standing by, it pauses.
  hud()->setUiState(INGAME_UI_STAGE::BASE);
  // The screen state is BASE both times; the ball's status alone decides whether the back key
  // pauses.
  game()->parts().ball->setBallStatus(BallStatus::MOVE);
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), "none");
  game()->parts().ball->setBallStatus(BallStatus::STAND_BY);
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), ConstantData::POPUP_PAUSE);
}

TEST_F(HudTest, TheOfflineTurnNoticeWaitsForATapOrTheBackKey) {
  startMatch(Mode::OFFLINE);
  ASSERT_TRUE(runUntil([this] { return hud()->isTurnNoticeWaiting(); }, 10));
  EXPECT_EQ(hud()->turnNoticeText(), "Player 1's Turn");
  engine.runFor(5);
  EXPECT_TRUE(hud()->isTurnNoticeWaiting());  // no time limit
  // The notice uses up the key press: it moves on to the frame notice and no pause popup opens.
  manager().OnBackKey();
  EXPECT_FALSE(hud()->isTurnNoticeWaiting());
  EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::FRAME_NOTICE);
  EXPECT_EQ(topPopup(), "none");
}

TEST_F(HudTest, FrameNoticesCountFramesAndNameTheLast) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  // Frames are counted from 0 and shown from 1, so with 12 frames index 9 reads "Frame 10" and
  // index 11 is the last. Twelve, not the usual ten, shows that the last frame comes from
  // defaultMaxFrame.
  game()->defaultMaxFrame = 12;
  game()->currentFrame = 9;
  hud()->setFrameNotice(9);
  EXPECT_EQ(hud()->frameNoticeText(), "Frame 10");
  game()->currentFrame = 11;
  hud()->setFrameNotice(11);
  EXPECT_EQ(hud()->frameNoticeText(), "Last Frame");
  game()->currentFrame = 13;  // a frame added by a continue
  hud()->setFrameNotice(13);
  EXPECT_EQ(hud()->frameNoticeText(), "Last Frame");
}

TEST_F(HudTest, PinStateNoticesNameTheBall) {
  startMatch(Mode::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  struct Case {
    SPLIT_TYPE state;
    int pins;
    int standing;
    // The length of the strike run. It appears in the text for OTHER_STRIKE, while the shorter
    // runs have names of their own.
    int run;
    // Shows the pins of the ball, except for a spare, which shows its mark.
    const char* count;
    // Empty when the throw has no name; the background behind the name is then hidden as well.
    const char* name;
  };
  const Case cases[] = {{SPLIT_TYPE::SPARE, 3, 0, 0, "/", "Spare!"},
                        {SPLIT_TYPE::STRIKE, 10, 0, 1, "10", "Strike!"},
                        {SPLIT_TYPE::TURKEY, 10, 0, 3, "10", "Turkey!"},
                        {SPLIT_TYPE::FOUR_BAGGER, 10, 0, 4, "10", "Four-Bagger!"},
                        {SPLIT_TYPE::OTHER_STRIKE, 10, 0, 12, "10", "12 Strikes in a Row!"},
                        {SPLIT_TYPE::BIG_FOUR, 6, 0b1000001001, 0, "6", "Big Four"},
                        {SPLIT_TYPE::ERROR, 4, 0b111, 0, "4", ""}};
  for (const Case& c : cases) {
    // The name follows from the state passed in. A null second argument is accepted.
    hud()->setPinStateNotice(c.state, nullptr, {c.pins, 0, 0, 0}, c.standing, c.run);
    EXPECT_EQ(hud()->pinCountText(), c.count) << static_cast<int>(c.state);
    EXPECT_EQ(hud()->pinStateText(), c.name) << static_cast<int>(c.state);
    EXPECT_EQ(hud()->isShown("pinStateNotice/bg"), std::string(c.name) != "") << static_cast<int>(c.state);
    EXPECT_EQ(hud()->uiState(), INGAME_UI_STAGE::PINSTATE_NOTICE);
  }
}

TEST_F(HudTest, TheScoreBoardScrollsAndGrowsForAContinue) {
  startMatch(Mode::STAGE);
  ScoreBoard* board = hud()->currentPanel()->myBoard();
  ASSERT_NE(board, nullptr);
  // Starts from ten boxes whatever the match itself had set up.
  board->reset(10);
  EXPECT_EQ(board->createdFrameCount(), 10);
  board->setVisibleFrame(0, 10);
  EXPECT_EQ(board->stripX(), 0.0f);  // frames 1 and 2 fit the window
  board->setVisibleFrame(8, 10);
  // The last frame's box ends at the window's right edge: 9 x 78 + 91 = 793 against 420.
  EXPECT_FLOAT_EQ(board->stripX(), 420.0f - 793.0f);
  board->addFrameBox();
  EXPECT_EQ(board->createdFrameCount(), 11);
  EXPECT_EQ(board->shownNumber(10), "11");
  // The new box is 91 wide and the former last box keeps its 91, so the strip is 9 x 78 + 2 x 91 =
  // 884. It scrolls to the new end without another call to setVisibleFrame.
  EXPECT_FLOAT_EQ(board->stripX(), 420.0f - 884.0f);
}

TEST_F(HudTest, ThePinDiagramKeepsBonusMarks) {
  startMatch(Mode::STAGE);
  PinVisualizer* pins = hud()->currentPanel()->pinVisualizer();
  ASSERT_NE(pins, nullptr);
  // Bits count from the lowest, so 0b11 marks the first two pins. Neither clearing nor restoring
  // the standing pins may remove a bonus mark.
  pins->setBonusPins(0b11);
  pins->setPins(0);
  pins->setPins(1023);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(pins->mark(i), i < 2 ? PinVisualizer::Mark::BONUS : PinVisualizer::Mark::NONE) << i;
  }
  // Drops the bonus marks, so that the opposite order can be tried on an empty diagram.
  pins->reset();
  pins->setPins(1023 & ~4);  // pin 3 down
  // The pin is already down, and a bonus set afterwards does not replace its CLEAR mark: whichever
  // of the two comes first stays.
  pins->setBonusPins(4);
  EXPECT_EQ(pins->mark(2), PinVisualizer::Mark::CLEAR);
}

TEST_F(HudTest, TheScoreGaugeLightsStarsOnceAndFillsToTheThreeStarTarget) {
  startMatch(Mode::STAGE);
  ScoreGauge* gauge = hud()->currentPanel()->scoreGauge();
  ASSERT_NE(gauge, nullptr);
  gauge->init(100, 150, 200);
  gauge->setCurrentScore(90);
  const int sounds = gauge->starSounds();
  // From 90 to 160 the score passes both 100 and 150, yet the sound plays once for the step, not
  // once for each star.
  gauge->setCurrentScore(160);
  EXPECT_EQ(gauge->starSounds(), sounds + 1);
  EXPECT_TRUE(gauge->starEarned(0));
  EXPECT_TRUE(gauge->starEarned(1));
  EXPECT_FALSE(gauge->starEarned(2));
  // The bar is measured against the third target: 160 / 200 = 0.8.
  EXPECT_FLOAT_EQ(gauge->fill(), 0.8f);
  // Passes no further target, so stars already lit must not sound again.
  gauge->setCurrentScore(170);
  EXPECT_EQ(gauge->starSounds(), sounds + 1);
  // Above the third target of 200; the marker stops at the end of the bar instead of leaving it.
  gauge->setCurrentScore(260);
  EXPECT_FLOAT_EQ(gauge->currentMarkerX(), 330.0f);  // the bar's end
}

TEST_F(HudTest, ThePerfectGaugeHasAnIconPerStrikeOfAPerfectGame) {
  startMatch(Mode::STAGE);
  PerfectGauge* gauge = hud()->currentPanel()->perfectGauge();
  ASSERT_NE(gauge, nullptr);
  gauge->init(10, 0);
  // One strike for each frame plus the two extra balls of the last: 10 + 2 = 12, and 3 + 2 = 5
  // below.
  EXPECT_EQ(gauge->iconCount(), 12);
  // A second init replaces the icons; adding to them would give 17.
  gauge->init(3, 0);
  EXPECT_EQ(gauge->iconCount(), 5);
  EXPECT_FLOAT_EQ(gauge->barWidth(), 92.0f);
  gauge->setPerfectGage(2);
  EXPECT_EQ(gauge->litCount(), 2);
}

TEST_F(HudTest, TouchSteeringShowsItsButtonsOnlyForTouchControl) {
  startMatch(Mode::STAGE);
  // 0 is tilt and 1 is touch. Enabling is a request that the control type can turn down, so it is
  // made again after the type changes.
  PlayerInfo::Instance().setControlType(0);
  hud()->enableButtonBallController(true);
  EXPECT_FALSE(hud()->isShown("ballController"));
  PlayerInfo::Instance().setControlType(1);
  hud()->enableButtonBallController(true);
  EXPECT_TRUE(hud()->isShown("ballController"));
  hud()->enableButtonBallController(false);
  EXPECT_FALSE(hud()->isShown("ballController"));
}

TEST_F(HudTest, TheFirstStageTeachesTheThrow) {
  // startMatch is not used here, because it marks the touch tutorial as done, and this test needs
  // a profile that has not seen it.
  PlayerInfo::Instance().resetToFresh();
  GameManager& manager = GameManager::Instance();
  manager.gameMode = Mode::STAGE;
  PlayerInfo::Instance().level = 1;
  engine.scenes().loadSceneNow(ConstantData::SCENE_GAME);
  ASSERT_TRUE(runUntilPlayable());
  EXPECT_EQ(PlayerInfo::Instance().controlType(), 0);  // stage 1 teaches tilt
  EXPECT_TRUE(hud()->isTutorialShown());
  EXPECT_EQ(hud()->tutorial().step(), TUTORIAL_STEP::TOUCH);
  engine.runFor(0.35);
  EXPECT_TRUE(hud()->tutorial().handVisible());  // the hand blinks on after 0.3 s
  // The hand belongs to the touch step; moving to another step hides it at once, without waiting
  // for a blink.
  hud()->setTutorialStep(TUTORIAL_STEP::BALL_POSITION);
  EXPECT_FALSE(hud()->tutorial().handVisible());
  // The hint box and the throw notices share the middle of the screen: the hint steps
  // aside while a notice is up, and comes back after it.
  EXPECT_TRUE(hud()->isShown("tutorial/hint"));
  hud()->setPinStateNotice(SPLIT_TYPE::STRIKE, nullptr, {10, 0, 0, 0}, 0, 1);
  // The hint reacts to the notice on the next frame, not within the call that opens it.
  engine.runFrame();
  EXPECT_FALSE(hud()->isShown("tutorial/hint"));
  engine.runFor(3.0);  // the notice closes by itself
  // Must hold before the next check, since a notice still up would keep the hint hidden.
  ASSERT_FALSE(hud()->isShown("pinStateNotice"));
  EXPECT_TRUE(hud()->isShown("tutorial/hint"));
  hud()->setTutorialStep(TUTORIAL_STEP::NONE);
  EXPECT_FALSE(hud()->isTutorialShown());
}

}  // namespace

namespace {

TEST_F(HudTest, ThePausePopupsSteeringHelpShowsTheTutorial) {
  startMatch(GameManager::GameModeType::STAGE);
  ASSERT_TRUE(runUntilPlayable());
  manager().OnBackKey();
  ASSERT_EQ(topPopup(), ConstantData::POPUP_PAUSE);
  // The help closes the pause popup and starts the tutorial from its first step.
  tap("showControl");
  EXPECT_EQ(topPopup(), "none");
  EXPECT_TRUE(hud()->isTutorialShown());
  EXPECT_EQ(hud()->tutorial().step(), TUTORIAL_STEP::TOUCH);
  // Asked for while the ball rolls, it waits for the next throw.
  hud()->setTutorialStep(TUTORIAL_STEP::NONE);
  game()->parts().ball->setBallStatus(BallStatus::MOVE);
  // The request is kept in isTutorial while nothing is shown yet, so it isn't lost with the ball
  // on its way.
  game()->showTutorial();
  EXPECT_FALSE(hud()->isTutorialShown());
  EXPECT_TRUE(game()->isTutorial);
}

}  // namespace

namespace {

TEST_F(HudTest, TheHundredPinPanelCountsThePinsDown) {
  startMatch(GameManager::GameModeType::PIN_100);
  ASSERT_EQ(hud()->currentPanel(), hud()->panel(static_cast<int>(GameManager::GameModeType::PIN_100)));
  EXPECT_TRUE(hud()->currentPanel()->shown());
  EXPECT_EQ(hud()->stageAlertText(), "100 Pins");
  // The panel is fed directly, with no ball thrown. One ball can knock down far more than ten pins
  // in this mode.
  hud()->currentPanel()->setScore(ConstantData::PLAYER_1, {{57, 0, 0, 0}}, 0, 57);
  // Searched from this panel's own root, so a total of the same name on another panel isn't read
  // by mistake.
  Text* total = UiBuilder::findComponent<Text>(*hud()->currentPanel()->root(), "myTotal");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text, "57");
}

}  // namespace

namespace {

TEST_F(HudTest, ThePausePopupsSteeringButtonsWaitWhileTheTutorialShows) {
  // As in the first-stage test, the scene is loaded by hand so that the tutorial starts by itself.
  PlayerInfo::Instance().resetToFresh();
  GameManager::Instance().gameMode = Mode::STAGE;
  PlayerInfo::Instance().level = 1;
  engine.scenes().loadSceneNow(ConstantData::SCENE_GAME);
  ASSERT_TRUE(runUntilPlayable());
  ASSERT_TRUE(hud()->isTutorialShown());
  MatchPauseEntry::pause();  // the window losing focus, say
  ASSERT_EQ(topPopup(), ConstantData::POPUP_PAUSE);
  tap("setControlTouch");
  EXPECT_EQ(PlayerInfo::Instance().controlType(), 0);  // the tutorial shows the tilt: unchanged
  // Ending the tutorial leaves the pause popup open, so the same button can be tapped again and
  // now takes effect.
  hud()->setTutorialStep(TUTORIAL_STEP::NONE);
  tap("setControlTouch");
  EXPECT_EQ(PlayerInfo::Instance().controlType(), 1);
}

}  // namespace
