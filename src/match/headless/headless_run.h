// The game-wide state a fresh headless match starts from (tests, benchmarks): the seed,
// the mode, and a fresh profile playing a stage past the tutorials. A versus opponent
// is the computer.
#pragma once

#include <cstdint>

#include "profile/game_manager.h"

struct HeadlessRunSetup {
  GameManager::GameModeType mode = GameManager::GameModeType::STAGE;
  bool bonusStage = false;
  int level = 5;        ///< past the tutorial stages
  int startPlayer = 1;  ///< versus: 1 or 4
  std::uint64_t seed = 1;
};

void prepareHeadlessRun(const HeadlessRunSetup& setup);
