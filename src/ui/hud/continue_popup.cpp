/*
 * Offers to carry on a game for diamonds or for a rewarded ad, and leads to the game over popup
 * when declined. Paying and the ad both end in grantContinue, the ad by way of a GameManager flag
 * that update polls. `_granted` lets only one outcome through each time the popup is shown.
 */
#include "ui/hud/continue_popup.h"

#include "match/game.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/ad_service.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/result_rules.h"

namespace {
constexpr int CHOICE_NOT_ENOUGH_DIAMONDS = 3;
}  // namespace

int ContinuePopup::getContinuePrice() { return ResultRules::continuePrice(GameManager::Instance().continueCount); }

void ContinuePopup::awake() {
  _btnRewardContinue = part<Button>("showRewardContinue");
  onButton("continueGame", [this] {
    playButtonSound();
    continueGame();
  });
  onButton("showRewardContinue", [this] {
    playButtonSound();
    showRewardContinue();
  });
  onButton("cancelContinue", [this] {
    playButtonSound();
    cancelContinue();
  });
}

void ContinuePopup::onEnable() {
  // Cleared at each showing, or a popup used before would ignore its buttons.
  _granted = false;
  setContinuePopup();
}

void ContinuePopup::setContinuePopup() {
  if (Text* price = part<Text>("continueGame/price")) price->setText(std::to_string(getContinuePrice()));
  if (_btnRewardContinue != nullptr) {
    // The ad is offered for the first continue only; after that diamonds are the one way.
    _btnRewardContinue->gameObject().setActive(GameManager::Instance().continueCount == 0);
    _btnRewardContinue->interactable = AdService::current().IsRewardReady();
  }
}

void ContinuePopup::continueGame() {
  if (_granted) return;
  PlayerInfo& profile = PlayerInfo::Instance();
  const int price = getContinuePrice();
  if (profile.diamond() < price) {
    UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, CHOICE_NOT_ENOUGH_DIAMONDS, false);
    return;
  }
  profile.setDiamond(profile.diamond() - price);
  grantContinue();
}

void ContinuePopup::showRewardContinue() {
  if (_btnRewardContinue == nullptr || !_btnRewardContinue->interactable) return;
  // Switched off at once so that a second click cannot ask for another ad.
  _btnRewardContinue->interactable = false;
  GameManager::Instance().isRewardContinue = true;
  Adapter::Instance().send(MESSAGE::SHOW_ADMOB_REWARD);
}

void ContinuePopup::update() {
  GameManager& manager = GameManager::Instance();
  if (!manager.isRewardContinueReady) return;
  // Cleared before granting, so one reward gives one continue.
  manager.isRewardContinueReady = false;
  manager.isRewardContinue = false;
  grantContinue();
}

void ContinuePopup::grantContinue() {
  if (_granted) return;
  // Set before anything else, so a late click or reward cannot grant twice.
  _granted = true;
  UIManager::Instance().closePopup();
  if (Game* game = Game::Instance()) game->continueGame();
}

void ContinuePopup::cancelContinue() {
  if (_granted) return;
  // Cancelling uses the same flag, so it does nothing after a continue was granted.
  _granted = true;
  UIManager::Instance().closePopup();
  UIManager::Instance().showPopup(ConstantData::POPUP_GAME_OVER, 0, true);
}

bool ContinuePopup::backkey() {
  cancelContinue();
  return true;
}
