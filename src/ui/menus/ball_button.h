// One ball of the shop: the ball turning, its power, and either its price with a buy
// button or, once owned, the equip button (reading "Equipped" on the ball in use). It
// follows the equipped ball, player 2's ball and the chips while shown.
//
// Its buttons are named "purchaseBall/I" and "equipBall/I" (I the ball index), so a
// script taps them by name.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"

class Button;
class Image;
class Text;

class BallButton : public Component {
 public:
  /// Finds its parts below this object and names its buttons after `ballIndex`.
  void setup(int ballIndex, std::int64_t price, bool isIngameButton, std::shared_ptr<const AudioClip> sound);
  void onEnable() override;
  void onDisable() override;

  void refreshButtonStatus();
  void purchaseBall();
  void equipBall();
  /// The ball that counts as equipped now: player 2's while they are to throw in an
  /// offline match, else the profile's.
  static int equippedBall();

  bool _isIngameButton = false;
  GameObject* _equip = nullptr;
  GameObject* _btnBuy = nullptr;
  GameObject* _btnOwned = nullptr;
  Text* _txtPrice = nullptr;
  Text* _txtOwned = nullptr;
  std::int64_t _price = 0;
  int _ballIndex = 0;
  std::shared_ptr<const AudioClip> _soundButton;

 private:
  static bool isPlayer2Turn();
  Delegate<int>::Id _ballListener = 0;
  Delegate<std::int64_t>::Id _goldListener = 0;
  Delegate<int>::Id _enemyBallListener = 0;
};
