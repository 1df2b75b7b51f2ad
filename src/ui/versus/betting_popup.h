// "Choose Your Stake": the stake buttons before a quick versus match. A stake the
// player's chips cover starts the match against the computer; one they do not cover
// opens the not-enough-chips choice.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_screen.h"
#include "versus/betting_choice.h"

class Button;
class Image;
class Text;

class BettingPopup : public UIScreen {
 public:
  /// The stakes of the buttons "setBettingPrice/0" ... in chips.
  static constexpr std::int64_t STAKES[] = {100, 500, 1000, 5000};
  static constexpr std::size_t STAKE_COUNT = sizeof(STAKES) / sizeof(STAKES[0]);

  void awake() override;
  void onEnable() override;
  void update() override;

  /// The stake button `index`.
  void setBettingPrice(std::size_t index);
  const BettingChoice& choice() const { return *_choice; }

 private:
  struct BettingButton {
    Button* button = nullptr;
    Image* image = nullptr;
    GameObject* lock = nullptr;
    Text* text = nullptr;
  };
  void refreshButtons();

  std::unique_ptr<BettingChoice> _choice;
  Text* _txtTitle = nullptr;
  std::vector<BettingButton> _btnList;
};
