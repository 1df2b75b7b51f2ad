// The stage select, root screen of "StageScene" ("StageSelectUI"): the thousand stages as
// a winding path of stage buttons on a recycling scroll list (a few rows renumbered as it
// scrolls), with each stage's stars, the locked ones, the bonus stages slotted in, the
// total of stars, and the way to the item shop, the ball shop and the settings.
#pragma once

#include "platform/routine/routine.h"
#include "ui/framework/ui_screen.h"

class ScrollController;
class Text;

class UIStageSelect : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void update() override;
  void lateUpdate() override;
  bool backkey() override;

  void setTotalStar();
  void showItemShop();
  void showBallShop();
  void showOption();
  void gotoMain();

  int _maxStage = 0;
  /// Stage buttons per row of the list (the template's `rowCount`).
  int _rowCount = 4;
  ScrollController* _scroll = nullptr;
  Text* _totalStarCount = nullptr;

 private:
  Routine gotoMainAfterAd();
  /// Buttons standing for a bonus stage are named "bonus/n" (the list names every button
  /// "stage/n"); done only when the list has renumbered its rows.
  void nameBonusEntries();
  int _namedAtIndex = -1;
  int _namedAtRows = -1;
  bool _leaving = false;
  int _seenLanguage = -1;
};
