// The start-up: the title for three seconds, the terms asked once, then the main menu.
#include "menu_test_fixture.h"
#include "ui/menus/initialize.h"

namespace {

class StartUpTest : public MenuTest {
 protected:
  void start() { engine.scenes().loadSceneNow(GameScenes::SCENE_LOGO); }
  void runSeconds(double seconds) { engine.runFor(seconds); }
};

TEST_F(StartUpTest, AFirstLaunchAsksForTheTermsThenOpensTheMenu) {
  start();
  EXPECT_EQ(manager().screenNames(), std::vector<std::string>({GameScenes::UI_LOGO}));
  runSeconds(Initialize::TITLE_SECONDS - 0.1);
  EXPECT_EQ(topPopup(), "none");
  runSeconds(0.2);
  EXPECT_EQ(topPopup(), "AgreePopup");
  manager().OnBackKey();  // the question must be answered
  EXPECT_EQ(topPopup(), "AgreePopup");
  tap("agree");
  runSeconds(0.1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "MainScene");
  EXPECT_EQ(manager().screenNames(), std::vector<std::string>({"MainMenuUI"}));
  EXPECT_TRUE(DataFolder::exists(AgreeManager::AGREED_FILE));
  EXPECT_FALSE(PlayerInfo::Instance().isFirstTime());  // the menu has been shown
}

TEST_F(StartUpTest, AReturningPlayerGoesStraightToTheMenu) {
  AgreeManager::setAgreed();
  AgreeManager::resetForTests();  // a new run: only the file remembers
  start();
  runSeconds(Initialize::TITLE_SECONDS + 0.1);
  EXPECT_EQ(engine.scenes().activeSceneName(), "MainScene");
}

TEST_F(StartUpTest, DisagreeingLeavesTheGame) {
  start();
  runSeconds(Initialize::TITLE_SECONDS + 0.1);
  tap("disagree");
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_FALSE(DataFolder::exists(AgreeManager::AGREED_FILE));
}

}  // namespace
