// The versus result panel of the game-over popup: who won, both players with their
// nations and totals, and the pot counting over to the winner's side (both sides on a
// draw). Showing it settles the match once: the win, loss or draw and the versus
// statistics are booked in the profile and the pot is paid; showing it again only shows
// it. The popup drives it like its other result panels (show, then update each frame).
#pragma once

#include "versus/versus_result.h"

class GameObject;
class Image;
class Text;

class ResultMultiManager {
 public:
  /// The panel below `root` (the game-over popup's versus slot); null finds nothing.
  explicit ResultMultiManager(GameObject* root);

  /// Settles the finished match (the first time only) and fills the panel.
  void show();
  /// The pot animation, once per displayed frame while the panel shows.
  void update(float deltaSeconds);
  /// Leaves the finished match's room; a second call sends nothing.
  void leaveRoom();

  const VersusResult& result() const { return _result; }

 private:
  void showAmounts();

  VersusResult _result;
  bool _leftRoom = false;
  Text* _title = nullptr;
  Image* _myFlag = nullptr;
  Image* _enemyFlag = nullptr;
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
