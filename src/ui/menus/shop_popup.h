// The shop: four tabs (diamonds, chips, balls, items) chosen by the extra value it is shown
// with (0..3), the chips and diamonds the player holds, and the special offer panel. The
// in-game popups "GoldPopup", "DiamondPopup" and "BallPopup" are the same class on
// templates with one panel and no tabs (their template names the panel with `panel`).
#pragma once

#include <array>
#include <string>

#include "platform/core/delegate.h"
#include "ui/framework/ui_screen.h"

class Image;
class Text;

class ShopPopup : public UIScreen {
 public:
  static constexpr int TAB_COUNT = 4;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void setExtraValue(int extraValue) override;
  bool backkey() override;

  /// Shows tab `v` (0 diamonds, 1 chips, 2 balls, 3 items); other values hide every panel.
  void setTapSprite(int v);
  void showDiamond();
  void showGold();
  void showBall();
  void showItem();
  void showSpecialPopup();
  void closeSpecialPopup();
  void buySpecial();

  int selectedTab() const { return _selected; }
  bool isIngame() const { return _isIngame; }

  std::array<GameObject*, TAB_COUNT> _panels{};
  std::array<Image*, TAB_COUNT> _tabImages{};
  std::array<Image*, TAB_COUNT> _tabIcons{};
  std::array<Text*, TAB_COUNT> _tabLabels{};
  std::string _sprTapOn = "button/pill";
  std::string _sprTapOff = "button/pill";
  GameObject* _specialPopup = nullptr;
  Text* _specialPrice = nullptr;
  Text* _goldText = nullptr;
  Text* _diamondText = nullptr;

 private:
  void buildProducts();
  void buildBalls();
  void refreshBalance();
  int _selected = 0;
  /// The one panel of an in-game popup (-1 for the tabbed shop).
  int _fixedPanel = -1;
  bool _isIngame = false;
  Delegate<int>::Id _diamondListener = 0;
  Delegate<std::int64_t>::Id _goldListener = 0;
};
