/*
 * Plays the opening of a versus match by driving a MultiStartFlow and showing its amounts. Each
 * onEnable builds a new flow from the current stake, so the sequence starts over with every
 * showing. The flow acts on the outside through three hooks: a sound, the ready message and the
 * start of the match.
 */
#include "ui/versus/multi_start_popup.h"

#include "content/sound/game_sounds.h"
#include "match/game.h"
#include "platform/core/time.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/text.h"
#include "profile/game_manager.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/versus_look.h"
#include "versus/versus_exchange.h"

void MultiStartPopup::awake() {
  _myFlag = part<Image>("panel/my/flag");
  _enemyFlag = part<Image>("panel/enemy/flag");
  _myName = part<Text>("panel/my/name");
  _enemyName = part<Text>("panel/enemy/name");
  _myBet = part<Text>("panel/my/bet/amount");
  _enemyBet = part<Text>("panel/enemy/bet/amount");
  _totalBet = part<Text>("panel/pot/amount");
  _txtWarning = part<Text>("panel/warning");
  _waiting = element("panel/waiting");
}

void MultiStartPopup::onEnable() {
  GameManager& manager = GameManager::Instance();
  VersusLook::showFlag(_myFlag, manager.myNational());
  VersusLook::showFlag(_enemyFlag, manager.enemyNational);
  if (_myName != nullptr) _myName->localizationId = "806";
  VersusLook::showEnemyName(_enemyName, manager.enemyName());
  if (_txtWarning != nullptr) _txtWarning->localizationId = "1";
  if (_waiting != nullptr) _waiting->setActive(false);

  MultiStartFlow::Hooks hooks;
  hooks.playRewardSound = [] { SoundManager::PlaySound(AudioClips::get(SoundNames::CONTINUE), 1.0f); };
  hooks.sendReady = [] { VersusExchange::sendReady(); };
  // The flow calls this from within its own code, so the hook only raises a flag and update closes
  // the popup once the flow has returned.
  hooks.startMatch = [this] {
    if (Game* game = Game::Instance()) game->startCamMove();
    _closeNow = true;  // after the flow's own update has returned
  };
  _closeNow = false;
  _flow = std::make_unique<MultiStartFlow>(manager.bettingPrice, std::move(hooks));
  showAmounts();
}

void MultiStartPopup::update() {
  // The phase is tested before the flow advances, so the call in which the match starts still gets
  // to the closing below, while later calls stop here.
  if (!_flow || _flow->phase() == MultiStartFlow::Phase::STARTED) return;
  _flow->update(Time::deltaTime());
  showAmounts();
  if (_closeNow) {
    // Lowered before closing, so one start closes one popup; the return then leaves the widgets of
    // the closed popup alone.
    _closeNow = false;
    UIManager::Instance().closePopup();
    return;
  }
  // The computer is always ready: only a friend is waited for.
  const bool waiting = _flow->phase() == MultiStartFlow::Phase::WAITING_FOR_OTHER && !GameManager::Instance().isComputer;
  if (_waiting != nullptr) _waiting->setActive(waiting);
}

void MultiStartPopup::showAmounts() {
  if (_myBet != nullptr) _myBet->setText(Utils::getNumberUnit(_flow->myBet()));
  if (_enemyBet != nullptr) _enemyBet->setText(Utils::getNumberUnit(_flow->enemyBet()));
  if (_totalBet != nullptr) _totalBet->setText(Utils::getNumberUnit(_flow->totalBet()));
}
