#include "ui/versus/versus_match_popups.h"

#include "profile/constant_data.h"
#include "versus_screens_test_fixture.h"

namespace {

struct RecordingPopups : MatchPopups {
  void showPopup(const std::string& name, int, bool) override { opened.push_back(name); }
  std::vector<std::string> opened;
};

TEST_F(VersusScreensTest, AVersusMatchOpensTheRealStartPopupAndLeavesTheGameOverToTheScene) {
  openMenu();
  GameManager::Instance().gameMode = GameManager::GameModeType::MULTI;
  RecordingPopups scenePopups;
  VersusMatchPopups popups(scenePopups);
  popups.showPopup(ConstantData::POPUP_MULTI_START, 0, false);
  EXPECT_EQ(topPopup(), "MultiStartPopup");
  EXPECT_TRUE(scenePopups.opened.empty());  // the scene's own start would begin the match at once
  manager().closePopup();
  popups.showPopup(ConstantData::POPUP_GAME_OVER, 0, false);
  // The game-over popup shows the versus result in its own panel: nothing opens over it.
  EXPECT_EQ(scenePopups.opened, std::vector<std::string>{ConstantData::POPUP_GAME_OVER});
  EXPECT_EQ(topPopup(), "none");
}

}  // namespace
