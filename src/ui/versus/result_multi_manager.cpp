#include "ui/versus/result_multi_manager.h"

#include <string>

#include "content/sound/game_sounds.h"
#include "match/game.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/versus_look.h"
#include "versus/versus_exchange.h"

namespace {
void play(const char* name) { SoundManager::PlaySound(AudioClips::get(name), 1.0f); }
void show(Text* text, const std::string& value) {
  if (text != nullptr && text->text != value) text->setText(value);
}
}  // namespace

void ResultMultiManager::awake() {
  _title = part<Text>("panel/title");
  _myFlag = part<Text>("panel/my/flag/code");
  _enemyFlag = part<Text>("panel/enemy/flag/code");
  _myName = part<Text>("panel/my/name");
  _enemyName = part<Text>("panel/enemy/name");
  _myScore = part<Text>("panel/my/score");
  _enemyScore = part<Text>("panel/enemy/score");
  _myRewardPanel = part<Image>("panel/my/reward");
  _enemyRewardPanel = part<Image>("panel/enemy/reward");
  _myArrow = element("panel/pot/myArrow");
  _enemyArrow = element("panel/pot/enemyArrow");
  _myReward = part<Text>("panel/my/reward/amount");
  _enemyReward = part<Text>("panel/enemy/reward/amount");
  _totalBettig = part<Text>("panel/pot/amount");
  onButton("goHome", [this] {
    playButtonSound();
    goHome();
  });
}

void ResultMultiManager::onEnable() {
  GameManager& manager = GameManager::Instance();
  Game* game = Game::Instance();
  VersusResult::MatchFacts facts;
  facts.isWin = manager.isWin;
  facts.stake = manager.bettingPrice;
  if (game != nullptr) {
    facts.totalScore = game->getTotalScore(ConstantData::PLAYER_1);
    facts.perfectGame = game->isPerfectGame(ConstantData::PLAYER_1);
  }
  // Shown again (after a look at the pause menu, say) it books nothing twice.
  if (_result.settle(facts)) {
    switch (_result.outcome()) {
      case VersusResult::Outcome::WIN: play(SoundNames::STRIKE); break;
      case VersusResult::Outcome::LOSE: play(SoundNames::MISS); break;
      case VersusResult::Outcome::DRAW: play(SoundNames::SPARE); break;
    }
  }
  const char* title = _result.outcome() == VersusResult::Outcome::WIN    ? "507"
                      : _result.outcome() == VersusResult::Outcome::LOSE ? "508"
                                                                         : "509";
  if (_title != nullptr) _title->localizationId = title;
  show(_myFlag, VersusLook::nationBadge(manager.myNational()));
  show(_enemyFlag, VersusLook::nationBadge(manager.enemyNational));
  if (_myName != nullptr) _myName->localizationId = "806";
  VersusLook::showEnemyName(_enemyName, manager.enemyName());
  if (game != nullptr) {
    show(_myScore, std::to_string(game->getTotalScore(ConstantData::PLAYER_1)));
    show(_enemyScore, std::to_string(game->getTotalScore(ConstantData::PLAYER_MULTI)));
  }
  if (_myRewardPanel != nullptr) _myRewardPanel->color = _result.myPanelIsWin() ? VersusLook::WIN_PANEL : VersusLook::LOSE_PANEL;
  if (_enemyRewardPanel != nullptr) {
    _enemyRewardPanel->color = _result.enemyPanelIsWin() ? VersusLook::WIN_PANEL : VersusLook::LOSE_PANEL;
  }
  if (_myArrow != nullptr) _myArrow->setActive(_result.myArrowShown());
  if (_enemyArrow != nullptr) _enemyArrow->setActive(_result.enemyArrowShown());
  showAmounts();
}

void ResultMultiManager::update() {
  _result.update(Time::deltaTime(), [] { play(SoundNames::CONTINUE); });
  showAmounts();
}

void ResultMultiManager::showAmounts() {
  show(_myReward, Utils::getNumberUnit(_result.myRewardShown()));
  show(_enemyReward, Utils::getNumberUnit(_result.enemyRewardShown()));
  show(_totalBettig, Utils::getNumberUnit(_result.potShown()));
}

void ResultMultiManager::close() { goHome(); }

void ResultMultiManager::goHome() {
  leaveRoom();
  UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
}

void ResultMultiManager::leaveRoom() {
  if (_leftRoom) return;
  _leftRoom = true;
  VersusExchange::leaveRoom();
}

void ResultMultiManager::onDestroy() {
  // However the match scene ends, the finished match's room is left, once.
  if (_result.isSettled()) leaveRoom();
  UIScreen::onDestroy();
}
