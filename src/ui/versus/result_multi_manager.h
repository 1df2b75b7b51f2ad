// The versus result panel: who won, both players with their nations and totals, and the
// pot counting over to the winner's side (both sides on a draw). Showing it settles the
// match once: the win, loss or draw and the versus statistics are booked in the profile
// and the pot is paid. It is a popup of its own (template "ResultMultiPanel"); the game-over
// popup of a versus match opens it.
#pragma once

#include "ui/framework/ui_screen.h"
#include "versus/versus_result.h"

class Image;
class Text;

class ResultMultiManager : public UIScreen {
 public:
  static constexpr const char* NAME = "ResultMultiPanel";

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDestroy() override;
  void close() override;

  /// "Main Menu": leaves the match.
  void goHome();

  const VersusResult& result() const { return _result; }

 private:
  void showAmounts();
  void leaveRoom();

  VersusResult _result;
  bool _leftRoom = false;
  Text* _title = nullptr;
  Text* _myFlag = nullptr;
  Text* _enemyFlag = nullptr;
  Text* _myName = nullptr;
  Text* _enemyName = nullptr;
  Text* _myScore = nullptr;
  Text* _enemyScore = nullptr;
  Image* _myRewardPanel = nullptr;
  Image* _enemyRewardPanel = nullptr;
  GameObject* _myArrow = nullptr;
  GameObject* _enemyArrow = nullptr;
  Text* _myReward = nullptr;
  Text* _enemyReward = nullptr;
  Text* _totalBettig = nullptr;
};
