/*
 * Answers popups by name: the versus start and a bought continue run as coroutines that call back
 * into the Game, while a declined continue or a game over marks the run finished and removes the
 * snapshot. Other names are only recorded.
 */
#include "match/headless/headless_popups.h"

#include "match/game.h"
#include "platform/resources/data_folder.h"
#include "profile/constant_data.h"

namespace {
// The result panels delete the mode's resume snapshot when they show the result.
void deleteSnapshot() {
  if (const char* file = Game::snapshotFile()) DataFolder::remove(file);
}
}  // namespace

void HeadlessPopups::showPopup(const std::string& name, int, bool) {
  opened.push_back(name);
  if (name == ConstantData::POPUP_MULTI_START) {
    startRoutine(startVersus());
  } else if (name == ConstantData::POPUP_CONTINUE) {
    _endPopup = name;
    // With one continue to buy, the first offer is bought and the second ends the run.
    if (_continuesLeft > 0) {
      startRoutine(buyContinue());
    } else {
      _finished = true;  // declined: the game-over result follows
      deleteSnapshot();
    }
  } else if (name == ConstantData::POPUP_GAME_OVER) {
    _endPopup = name;
    _finished = true;
    deleteSnapshot();
  }
}

Routine HeadlessPopups::startVersus() {
  // Waits a frame so that showPopup() has returned to its caller before the match moves on.
  co_await NextFrame{};
  if (Game* game = Game::Instance()) game->startCamMove();
}

Routine HeadlessPopups::buyContinue() {
  co_await WaitForSeconds(CONTINUE_DECISION_SECONDS);
  Game* game = Game::Instance();
  if (game == nullptr) co_return;
  --_continuesLeft;
  ++_continuesBought;
  // Cleared before the match resumes, so endPopup() does not name an offer that was already
  // accepted.
  _endPopup.clear();
  game->continueGame();
}
