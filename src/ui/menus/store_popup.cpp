/*
 * Shows InappManager's requests to the player and returns the answer. install registers a
 * presenter that opens the popup and passes it the request; present keeps the answer callback and
 * chooses the buttons. confirmPurchase answers true, close answers false.
 */
#include "ui/menus/store_popup.h"

#include <algorithm>

#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/menu_text.h"
#include "ui/menus/shop_catalogue.h"

namespace {

/// The product's name in the player's language.
std::string productName(const std::string& productId) {
  const auto& pids = ConstantData::INAPP_PIDS;
  const auto found = std::find_if(pids.begin(), pids.end(), [&](const char* id) { return productId == id; });
  // An id that is not in the list is shown as it is.
  if (found == pids.end()) return productId;
  // Name texts start at 101 in the order of INAPP_PIDS: index 3 gives 104, the nameId of dia3.
  return MenuText::format(101 + static_cast<int>(found - pids.begin()), {});
}

}  // namespace

void StorePopup::install() {
  InappManager::Instance().setPresenter([](const InappManager::Request& request) {
    if (!UIManager::exists()) return;
    UIManager& manager = UIManager::Instance();
    manager.showPopup(NAME, 0, false);
    if (auto* popup = dynamic_cast<StorePopup*>(manager.find(NAME))) popup->present(request);
  });
}

void StorePopup::awake() {
  _description = part<Text>("description");
  _btnConfirm = element("confirmPurchase");
  _btnCancel = element("close");
  _btnOk = element("ok");
  onButton("confirmPurchase", [this] {
    playButtonSound();
    confirmPurchase();
  });
  onButton("ok", [this] { close(); });
  onButton("close", [this] { close(); });
}

void StorePopup::present(const InappManager::Request& request) {
  const bool confirm = request.kind == InappManager::Request::Kind::CONFIRM_TEST_PURCHASE;
  _answer = request.answer;
  if (_btnConfirm != nullptr) _btnConfirm->setActive(confirm);
  if (_btnCancel != nullptr) _btnCancel->setActive(confirm);
  if (_btnOk != nullptr) _btnOk->setActive(!confirm);
  if (_description == nullptr) return;
  if (confirm) _description->setText(MenuText::format(139, {productName(request.productId), request.price}));
  else _description->localizationId = "138";
}

void StorePopup::confirmPurchase() {
  auto answer = std::move(_answer);
  // Emptied before the popup closes, so a close() reached from there finds nothing to answer and a
  // confirmed purchase is not also reported as refused.
  _answer = nullptr;
  UIManager::Instance().closePopup();
  // Called last, so a request raised by the callback does not have its own popup closed or its
  // answer cleared here.
  if (answer) answer(true);
}

void StorePopup::close() {
  auto answer = std::move(_answer);
  _answer = nullptr;
  UIScreen::close();
  if (answer) answer(false);
}
