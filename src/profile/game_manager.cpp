#include "profile/game_manager.h"

GameManager& GameManager::Instance() {
  static GameManager instance;
  return instance;
}

void GameManager::resetForNewRun() {
  GameManager fresh;
  // The notification keeps its listeners; only the state starts over.
  Delegate<int> listeners = std::move(enemyBallChange);
  *this = std::move(fresh);
  enemyBallChange = std::move(listeners);
}

void GameManager::setEnemyBallType(int index) {
  _enemyBallType = index;
  enemyBallChange(index);
}
