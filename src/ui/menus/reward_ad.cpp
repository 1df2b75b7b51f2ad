/*
 * Keeps a button in step with the ad service by asking on each update whether a video is ready. A
 * press sets _pressed, which stops that polling, so the button stays off until onEnable() clears
 * it, even if another video becomes ready meanwhile.
 */
#include "ui/menus/reward_ad.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "profile/game_manager.h"
#include "services/ad_service.h"
#include "services/adapter.h"

RewardAd& RewardAd::attach(GameObject& button, bool isContinue) {
  RewardAd& reward = button.addComponent<RewardAd>();
  reward._btnRewrad = button.getComponent<Button>();
  reward._effectShine = UiBuilder::find(button, "shine");
  reward._isContinue = isContinue;
  if (reward._btnRewrad != nullptr) reward._btnRewrad->onClick.add([&reward] { reward.onClick(); });
  // The fields were still empty when addComponent() returned, so the first true state can be drawn
  // only here.
  reward.refresh();
  return reward;
}

void RewardAd::onEnable() {
  _pressed = false;
  refresh();
}

void RewardAd::update() {
  // A video becomes ready (or is used up) while the button is shown.
  if (!_pressed) refresh();
}

void RewardAd::refresh() {
  const bool ready = AdService::current().IsRewardReady();
  if (_btnRewrad != nullptr) _btnRewrad->interactable = ready;
  if (_effectShine != nullptr) _effectShine->setActive(ready);
}

void RewardAd::onClick() {
  // onClick() is public, so a direct call has to respect the disabled state too.
  if (_btnRewrad != nullptr && !_btnRewrad->interactable) return;
  _pressed = true;
  if (_effectShine != nullptr) _effectShine->setActive(false);
  if (_btnRewrad != nullptr) _btnRewrad->interactable = false;
  GameManager::Instance().isRewardContinue = _isContinue;
  Adapter::Instance().send(MESSAGE::SHOW_ADMOB_REWARD);
}
