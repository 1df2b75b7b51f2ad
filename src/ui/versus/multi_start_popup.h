// The start of a versus match: both players with their nations and stakes, the stakes
// moving into the pot, then waiting for the other side before the match begins. The
// back key does nothing here: the match is about to start.
#pragma once

#include <memory>

#include "ui/framework/ui_screen.h"
#include "versus/multi_start_flow.h"

class Image;
class Text;

class MultiStartPopup : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void update() override;
  bool backkey() override { return true; }

  /// Null before the popup was first shown.
  const MultiStartFlow* flow() const { return _flow.get(); }

 private:
  void showAmounts();

  std::unique_ptr<MultiStartFlow> _flow;
  Image* _myFlag = nullptr;
  Image* _enemyFlag = nullptr;
  Text* _myName = nullptr;
  Text* _enemyName = nullptr;
  Text* _myBet = nullptr;
  Text* _enemyBet = nullptr;
  Text* _totalBet = nullptr;
  Text* _txtWarning = nullptr;
  GameObject* _waiting = nullptr;
  bool _closeNow = false;
};
