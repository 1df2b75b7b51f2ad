// The chip and diamond counters of the menus and the match: each shows the player's
// balance while shown (following every change) and opens the shop for more on a tap; in a
// match the single-purpose "GoldPopup" / "DiamondPopup", on a menu the shop's chip or
// diamond tab.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"

class Text;

class ChipButton : public Component {
 public:
  /// Makes the element `counter` (with a Button, the balance in `text`) a chip counter.
  static ChipButton& attach(GameObject& counter, Text* text, bool isIngameButton);
  void onEnable() override;
  void onDisable() override;
  void showChipShop();

  bool _isIngameButton = false;
  Text* _chip = nullptr;
  std::shared_ptr<const AudioClip> _soundButton;

 private:
  void refresh(std::int64_t chips);
  Delegate<std::int64_t>::Id _listener = 0;
};

class DiamondButton : public Component {
 public:
  static DiamondButton& attach(GameObject& counter, Text* text, bool isIngameButton);
  void onEnable() override;
  void onDisable() override;
  void showDiamondShop();

  bool _isIngameButton = false;
  Text* _diamondText = nullptr;
  std::shared_ptr<const AudioClip> _soundButton;

 private:
  void refresh(int diamonds);
  Delegate<int>::Id _listener = 0;
};
