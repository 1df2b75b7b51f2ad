/*
 * Ties one shop entry to the player's profile: setup() wires the parts, and refreshButtonStatus()
 * then redraws price, ownership and equipped mark from the current state. While enabled, it
 * listens to three delegates that lead back to that same refresh, so it keeps no copy of the
 * balance or the equipped ball. A tap goes through purchaseBall() or equipBall(), which check
 * ownership again before they change anything. In an offline match the turn decides whose ball is
 * read and set.
 */
#include "ui/menus/ball_button.h"

#include <algorithm>

#include "lane/ball.h"
#include "match/game.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/ball_portrait.h"
#include "ui/menus/choice_popup.h"
#include "ui/menus/shop_catalogue.h"

void BallButton::setup(int ballIndex, std::int64_t price, bool isIngameButton, std::shared_ptr<const AudioClip> sound) {
  _ballIndex = ballIndex;
  _price = price;
  _isIngameButton = isIngameButton;
  _soundButton = std::move(sound);
  GameObject& self = gameObject();
  _equip = UiBuilder::find(self, "equip");
  _btnBuy = UiBuilder::find(self, "purchaseBall");
  _btnOwned = UiBuilder::find(self, "equipBall");
  _txtPrice = _btnBuy != nullptr ? UiBuilder::findComponent<Text>(*_btnBuy, "label") : nullptr;
  _txtOwned = _btnOwned != nullptr ? UiBuilder::findComponent<Text>(*_btnOwned, "label") : nullptr;
  const std::string index = std::to_string(ballIndex);
  if (_btnBuy != nullptr) {
    // The part is looked up under its plain template name first and renamed afterwards; for ball 3
    // it becomes "purchaseBall/3".
    _btnBuy->setName("purchaseBall/" + index);
    if (Button* button = _btnBuy->getComponent<Button>()) button->onClick.add([this] { purchaseBall(); });
  }
  if (_btnOwned != nullptr) {
    _btnOwned->setName("equipBall/" + index);
    if (Button* button = _btnOwned->getComponent<Button>()) button->onClick.add([this] { equipBall(); });
  }
  if (GameObject* portrait = UiBuilder::find(self, "portrait")) portrait->addComponent<BallPortrait>().setup(ballIndex);
  if (Image* fill = UiBuilder::findComponent<Image>(self, "power/fill")) {
    // The bar shows force as a share of POWER_MAX, at least 0.05, so that even a force of 0 leaves
    // a sliver visible. The cast keeps the division in floating point.
    fill->fillAmount = std::clamp(Ball::get(ballIndex).force / static_cast<float>(ShopCatalogue::POWER_MAX), 0.05f, 1.0f);
  }
  refreshButtonStatus();
}

void BallButton::onEnable() {
  PlayerInfo& profile = PlayerInfo::Instance();
  // The returned ids are kept because onDisable() needs them to remove exactly these listeners;
  // the lambdas hold this object's pointer and must not outlast its time on screen.
  _ballListener = profile.ballDelegate.add([this](int) { refreshButtonStatus(); });
  _goldListener = profile.goldDelegate.add([this](std::int64_t) { refreshButtonStatus(); });
  _enemyBallListener = GameManager::Instance().enemyBallChange.add([this](int) { refreshButtonStatus(); });
  // Changes made while the entry was disabled reached no listener, so the state is read afresh
  // here.
  refreshButtonStatus();
}

void BallButton::onDisable() {
  PlayerInfo::Instance().ballDelegate.remove(_ballListener);
  PlayerInfo::Instance().goldDelegate.remove(_goldListener);
  GameManager::Instance().enemyBallChange.remove(_enemyBallListener);
}

bool BallButton::isPlayer2Turn() {
  const Game* game = Game::Instance();
  return game != nullptr && GameManager::Instance().gameMode == GameManager::GameModeType::OFFLINE &&
         game->currentPlayer == ConstantData::PLAYER_2;
}

int BallButton::equippedBall() {
  return isPlayer2Turn() ? GameManager::Instance().enemyBallType() : PlayerInfo::Instance().equipBall();
}

void BallButton::refreshButtonStatus() {
  const PlayerInfo& profile = PlayerInfo::Instance();
  const bool owned = profile.isOwnedBall(_ballIndex);
  if (_btnBuy != nullptr) _btnBuy->setActive(!owned);
  if (_btnOwned != nullptr) _btnOwned->setActive(owned);
  if (_btnBuy != nullptr) {
    if (Button* button = _btnBuy->getComponent<Button>()) {
      const bool versus = GameManager::Instance().gameMode == GameManager::GameModeType::MULTI;
      // The button is blocked only for an unowned ball in a versus match that the player cannot
      // afford: at price 500, 300 chips disable it and 500 enable it. Everywhere else it stays
      // tappable when chips are short, since purchaseBall() then offers the way to more chips.
      button->interactable = !(_isIngameButton && !owned && versus) || profile.gold() >= _price;
    }
  }
  const bool equipped = equippedBall() == _ballIndex;
  if (_equip != nullptr) _equip->setActive(equipped);
  if (owned && _txtOwned != nullptr) _txtOwned->localizationId = equipped ? "29" : "23";
  if (!owned && _txtPrice != nullptr) _txtPrice->setText(Utils::getCommaNum(_price));
}

void BallButton::purchaseBall() {
  SoundManager::PlaySound(_soundButton, 1.0f);
  PlayerInfo& profile = PlayerInfo::Instance();
  // A second tap that arrives after the ball was bought finds it owned and takes nothing.
  if (profile.isOwnedBall(_ballIndex)) return;
  // A balance equal to the price is enough: 500 chips buy a ball at 500 and leave 0.
  if (profile.gold() < _price) {
    const auto type = _isIngameButton ? ChoicePopup::CHOICE_POPUP_TYPE::PURCHASE_GOLD_INGAME
                                      : ChoicePopup::CHOICE_POPUP_TYPE::PURCHASE_GOLD;
    UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, static_cast<int>(type), false);
    return;
  }
  profile.setGold(profile.gold() - _price);
  // None of the three delegates this button listens to reports ownership, so the refresh after
  // this line is what swaps the price for the equip button.
  profile.setOwnedBall(_ballIndex);
  refreshButtonStatus();
}

void BallButton::equipBall() {
  SoundManager::PlaySound(_soundButton, 1.0f);
  if (!PlayerInfo::Instance().isOwnedBall(_ballIndex)) return;
  // The choice is written to the same side equippedBall() reads, so the equipped mark and the tap
  // agree on whose turn it is.
  if (isPlayer2Turn()) GameManager::Instance().setEnemyBallType(_ballIndex);
  else PlayerInfo::Instance().setEquipBall(_ballIndex);
}
