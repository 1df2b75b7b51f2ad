// The player's record ("ProfileUI"): versus wins, draws and losses with the win rate, the
// versus scores and counts, the stage counts, the highest stage cleared and the stars.
#pragma once

#include "ui/framework/ui_screen.h"

class Image;
class Text;

class UIProfile : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void update() override;
  bool backkey() override;

  void gotoMain();
  void showSetting();
  /// "Total {0} / Win {1} ({2}%)": the win rate in whole percent, rounded down, 0 without games.
  static int winRate(int win, int draw, int lose);

  Image* _imgFlag = nullptr;
  Text* _txtNation = nullptr;
  Text* _txtName = nullptr;
  Text* _txtRecord = nullptr;
  Text* _txtMultiTotal = nullptr;
  Text* _txtMultiBest = nullptr;
  Text* _txtMultiStrike = nullptr;
  Text* _txtMultiSpare = nullptr;
  Text* _txtLastStage = nullptr;
  Text* _txtTotalGetStar = nullptr;
  Text* _txtStageStrike = nullptr;
  Text* _txtStageSpare = nullptr;

 private:
  void refresh();
  int _seenLanguage = -1;
};
