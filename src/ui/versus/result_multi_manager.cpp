/*
 * Shows the result of a versus match: the outcome, both players, their scores and the amounts won
 * or lost. show gathers the facts, has VersusResult settle them and paints from its answers;
 * update then moves the amounts on frame by frame. The constructor finds the widgets by path, and
 * those it does not find stay null and are passed over when painting.
 */
#include "ui/versus/result_multi_manager.h"

#include <string>

#include "content/sound/game_sounds.h"
#include "match/game.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/versus/versus_look.h"
#include "versus/versus_exchange.h"

namespace {
void play(const char* name) { SoundManager::PlaySound(AudioClips::get(name), 1.0f); }
// Writes only on a change, because showAmounts comes through here on every update.
void showText(Text* text, const std::string& value) {
  if (text != nullptr && text->text != value) text->setText(value);
}
// Accepts a null root, so the constructor can list its parts without testing the root for each
// one.
template <typename T>
T* partOf(GameObject* root, const std::string& name) {
  return root != nullptr ? UiBuilder::findComponent<T>(*root, name) : nullptr;
}
}  // namespace

ResultMultiManager::ResultMultiManager(GameObject* root) {
  _title = partOf<Text>(root, "title");
  _myFlag = partOf<Image>(root, "my/flag");
  _enemyFlag = partOf<Image>(root, "enemy/flag");
  _myName = partOf<Text>(root, "my/name");
  _enemyName = partOf<Text>(root, "enemy/name");
  _myScore = partOf<Text>(root, "my/score");
  _enemyScore = partOf<Text>(root, "enemy/score");
  _myRewardPanel = partOf<Image>(root, "my/reward");
  _enemyRewardPanel = partOf<Image>(root, "enemy/reward");
  _myArrow = root != nullptr ? UiBuilder::find(*root, "pot/myArrow") : nullptr;
  _enemyArrow = root != nullptr ? UiBuilder::find(*root, "pot/enemyArrow") : nullptr;
  _myReward = partOf<Text>(root, "my/reward/amount");
  _enemyReward = partOf<Text>(root, "enemy/reward/amount");
  _totalBettig = partOf<Text>(root, "pot/amount");
}

void ResultMultiManager::show() {
  GameManager& manager = GameManager::Instance();
  Game* game = Game::Instance();
  VersusResult::MatchFacts facts;
  facts.isWin = manager.isWin;
  facts.stake = manager.bettingPrice;
  // Without a game the score and the perfect-game mark keep the defaults of MatchFacts, and the
  // result is settled all the same.
  if (game != nullptr) {
    facts.totalScore = game->getTotalScore(ConstantData::PLAYER_1);
    facts.perfectGame = game->isPerfectGame(ConstantData::PLAYER_1);
  }
  // Shown again (after the store review request, say) it books nothing twice.
  if (_result.settle(facts)) {
    // Reached only when settle accepts the facts, so a repeated show paints the screen again
    // without the sound.
    switch (_result.outcome()) {
      case VersusResult::Outcome::WIN: play(SoundNames::STRIKE); break;
      case VersusResult::Outcome::LOSE: play(SoundNames::MISS); break;
      case VersusResult::Outcome::DRAW: play(SoundNames::SPARE); break;
    }
  }
  // Read after settling, since the outcome comes from the settled result. Whatever is neither a
  // win nor a loss takes the last id, the draw's.
  const char* title = _result.outcome() == VersusResult::Outcome::WIN    ? "507"
                      : _result.outcome() == VersusResult::Outcome::LOSE ? "508"
                                                                         : "509";
  if (_title != nullptr) _title->localizationId = title;
  VersusLook::showFlag(_myFlag, manager.myNational());
  VersusLook::showFlag(_enemyFlag, manager.enemyNational);
  if (_myName != nullptr) _myName->localizationId = "806";
  VersusLook::showEnemyName(_enemyName, manager.enemyName());
  // With no game the score texts are left as they are instead of being set to zero.
  if (game != nullptr) {
    showText(_myScore, std::to_string(game->getTotalScore(ConstantData::PLAYER_1)));
    showText(_enemyScore, std::to_string(game->getTotalScore(ConstantData::PLAYER_MULTI)));
  }
  // Each side's panel and arrow is asked for separately; neither is worked out as the opposite of
  // the other, so a draw needs no branch here.
  if (_myRewardPanel != nullptr) _myRewardPanel->color = _result.myPanelIsWin() ? VersusLook::WIN_PANEL : VersusLook::LOSE_PANEL;
  if (_enemyRewardPanel != nullptr) {
    _enemyRewardPanel->color = _result.enemyPanelIsWin() ? VersusLook::WIN_PANEL : VersusLook::LOSE_PANEL;
  }
  if (_myArrow != nullptr) _myArrow->setActive(_result.myArrowShown());
  if (_enemyArrow != nullptr) _enemyArrow->setActive(_result.enemyArrowShown());
  showAmounts();
}

void ResultMultiManager::update(float deltaSeconds) {
  // Until show has settled a result there are no amounts to move, so earlier frames change
  // nothing.
  if (!_result.isSettled()) return;
  // The sound is handed over as a callback: VersusResult decides at which point of the count it is
  // heard.
  _result.update(deltaSeconds, [] { play(SoundNames::CONTINUE); });
  showAmounts();
}

void ResultMultiManager::showAmounts() {
  showText(_myReward, Utils::getNumberUnit(_result.myRewardShown()));
  showText(_enemyReward, Utils::getNumberUnit(_result.enemyRewardShown()));
  showText(_totalBettig, Utils::getNumberUnit(_result.potShown()));
}

void ResultMultiManager::leaveRoom() {
  // The flag is raised before the call, so however many ways out of the result lead here, the room
  // is left once per manager object. Nothing in these methods lowers it again.
  if (_leftRoom) return;
  _leftRoom = true;
  VersusExchange::leaveRoom();
}
