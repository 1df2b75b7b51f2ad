// What the purchase service asks the player: with the test store, "buy this for this test
// price? no real money is used" (Buy / Cancel); without a store, the notice that nothing
// can be bought on this computer (OK). Installed as the purchase service's presenter.
#pragma once

#include <functional>

#include "services/inapp_manager.h"
#include "ui/framework/ui_screen.h"

class Text;

class StorePopup : public UIScreen {
 public:
  static constexpr const char* NAME = "StorePopup";

  /// Makes the purchase service ask through this popup.
  static void install();

  void awake() override;
  void close() override;
  /// Shows `request` (called by the purchase service through install()).
  void present(const InappManager::Request& request);
  void confirmPurchase();

  Text* _description = nullptr;
  GameObject* _btnConfirm = nullptr;
  GameObject* _btnCancel = nullptr;
  GameObject* _btnOk = nullptr;

 private:
  std::function<void(bool)> _answer;
};
