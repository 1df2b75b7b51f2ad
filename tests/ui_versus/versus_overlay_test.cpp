/*
 * Tests the layer drawn over the lane in a versus match: both players' details, the light for each
 * link, the turn timer and the quick messages. The overlay polls shared state, so a test changes
 * the game manager or the timer and runs frames before it reads the screen. Messages go both ways:
 * a tapped one is sent to the host as bytes and shown as the player's own, while a received one is
 * taken from the game manager's queue.
 */
#include "ui/versus/versus_overlay.h"

#include "platform/ui/image.h"
#include "ui/versus/versus_look.h"
#include "ui/versus/versus_match_setup.h"
#include "versus/multi_timer.h"
#include "versus_screens_test_fixture.h"

namespace {

class VersusOverlayTest : public VersusScreensTest {
 protected:
  // Order matters here: the scenes are registered again with a hook that adds the timer, and the
  // match is set to versus, before the game scene loads. Loaded in another mode, the scene would
  // get no overlay.
  void SetUp() override {
    VersusScreensTest::SetUp();
    // The match scene holds the turn timer, as a versus match's does.
    GameScenes::registerAll(engine.scenes(), [](Scene& scene) { VersusMatchSetup::addTurnTimer(scene); });
    GameManager& game = GameManager::Instance();
    game.gameMode = GameManager::GameModeType::MULTI;
    game.isComputer = true;
    game.setEnemyName("Mina");
    game.enemyNational = "br";
    engine.scenes().loadSceneNow("GameScene");
    engine.runFrame();
    GameObject* found = row(VersusOverlay::NAME);
    // A fatal failure during set-up makes the test framework skip the test body, so the tests may
    // use both pointers without checking them.
    ASSERT_NE(found, nullptr);
    overlay = found->getComponent<VersusOverlay>();
    timer = engine.activeScene().find("MultiTimer")->getComponent<MultiTimer>();
  }

  // Both belong to the loaded scene and are valid as long as it is.
  VersusOverlay* overlay = nullptr;
  MultiTimer* timer = nullptr;
};

TEST_F(VersusOverlayTest, ShowsBothPlayersWithNationWinRateAndLink) {
  EXPECT_EQ(textAt("info/my/name"), "Me");
  EXPECT_EQ(textAt("info/enemy/name"), "Mina");
  EXPECT_EQ(row("info/enemy/flag")->getComponent<Image>()->spriteName, "flag/br");
  EXPECT_EQ(row("info/my/flag")->getComponent<Image>()->spriteName, "flag/kr");
  EXPECT_EQ(textAt("info/my/winrate"), "WIN%\n0%");
  EXPECT_EQ(row("info/enemy/link")->getComponent<Image>()->color, VersusLook::LINK_OK);
}

TEST_F(VersusOverlayTest, ABadLinkToARemoteOpponentTurnsItsLightRed) {
  // The set-up plays against the computer; the delay matters once the opponent is remote. The
  // player's own light stays as it was.
  GameManager::Instance().isComputer = false;
  GameManager::Instance().pingDelayTime = 40;
  play(1.1);
  EXPECT_EQ(row("info/enemy/link")->getComponent<Image>()->color, VersusLook::LINK_BAD);
  EXPECT_EQ(row("info/my/link")->getComponent<Image>()->color, VersusLook::LINK_OK);
}

TEST_F(VersusOverlayTest, TheTurnTimerCountsDownAndWarnsWhenFiveSecondsRemain) {
  EXPECT_FALSE(shown("timer"));
  // Showing the timer and running it are separate: one makes it visible, the other starts the
  // countdown.
  timer->show(true);
  timer->startCheck();
  engine.runFrame();
  EXPECT_TRUE(shown("timer"));
  EXPECT_EQ(textAt("timer/time"), "20");
  EXPECT_FALSE(shown("timer/alert"));
  play(15.1);
  // The remaining time is rounded up: 20 - 15.1 leaves 4.9 seconds, shown as 5. The alert is
  // already on at that point.
  EXPECT_EQ(textAt("timer/time"), "5");
  EXPECT_TRUE(shown("timer/alert"));
  timer->stopCheck();
  engine.runFrame();
  // Stopping the countdown ends the alert at once, but the timer itself stays until it is hidden.
  EXPECT_FALSE(shown("timer/alert"));
  timer->show(false);
  engine.runFrame();
  EXPECT_FALSE(shown("timer"));
}

TEST_F(VersusOverlayTest, AQuickMessageShowsAsOwnGoesToTheOpponentAndItsButtonRests) {
  EXPECT_FALSE(shown("messageBox"));
  tap("showMessageBox");
  ASSERT_TRUE(shown("messageBox"));
  tap("sendMessage/2");
  EXPECT_FALSE(shown("messageBox"));
  ASSERT_FALSE(payloads().empty());
  // Two bytes: 11 for a quick message, then the number of the button pressed.
  EXPECT_EQ(payloads().back(), (std::vector<std::uint8_t>{11, 2}));
  engine.runFrame();
  ASSERT_TRUE(shown("message/0"));
  EXPECT_EQ(UiBuilder::findComponent<Image>(*row("message/0"), "icon")->spriteName, "icon/trophy");
  // Just the message that was sent has to rest; its neighbour can be sent straight away.
  EXPECT_FALSE(interactable("sendMessage/2"));
  EXPECT_TRUE(interactable("sendMessage/3"));
  play(3.1);
  EXPECT_FALSE(shown("message/0"));
  // Together with the 3.1 seconds before, 10.1 seconds have passed since the message was sent, and
  // its button is free again.
  play(7.0);
  EXPECT_TRUE(interactable("sendMessage/2"));
}

TEST_F(VersusOverlayTest, AReceivedMessageShowsAsTheOpponentsAndFades) {
  // Placed straight into the queue the overlay reads, as a message from the opponent would be.
  GameManager::Instance()._multiMessage.push_back(5);
  engine.runFrame();
  engine.runFrame();
  ASSERT_TRUE(shown("message/0"));
  EXPECT_EQ(UiBuilder::findComponent<Image>(*row("message/0"), "icon")->spriteName, "icon/pin");
  EXPECT_NE(row("message/0")->getComponent<Image>()->color, row("sendMessage/0")->getComponent<Image>()->color);
  EXPECT_EQ(overlay->messages().shown().size(), 1u);
  // This mark tells the two sides apart: the same list holds own and received messages.
  EXPECT_FALSE(overlay->messages().shown().front().isMyMessage);
  play(3.1);
  EXPECT_FALSE(shown("message/0"));
}

// Needs no fixture: a bare engine's scene is enough, because the mode in the shared game manager
// decides, and install gives null for a stage match.
TEST(VersusOverlayInstall, OnlyAVersusMatchGetsTheOverlay) {
  GameManager::Instance().gameMode = GameManager::GameModeType::STAGE;
  Engine engine;
  Scene& scene = engine.activeScene();
  EXPECT_EQ(VersusOverlay::install(scene), nullptr);
}

}  // namespace
