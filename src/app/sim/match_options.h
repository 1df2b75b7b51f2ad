// The command line of `bowling-sim match`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/game_manager.h"

struct MatchOptions {
  GameManager::GameModeType mode = GameManager::GameModeType::STAGE;
  int stage = 1;
  bool bonus = false;
  int frames = 0;        ///< 0: the mode's or the stage file's count
  int startPlayer = 1;   ///< versus: 1 or 4
  std::string rolls;
  // Physics matches (the lane task): every ball rolls in the physics world.
  bool autoplay = false;  ///< --autoplay: the local balls are aimed as the computer aims
  std::string throws;     ///< --throws LIST: scripted gestures "X@V" or "X@V~S", comma-separated
  int continues = 0;
  int stopAfterFrames = 0;  ///< leave the match once this many frames are over (0: play on)
  std::uint64_t seed = 1;
  std::string dataDir;
  bool json = false;
  /// --write-behind: saves go to the writer thread as in the window; the run waits for
  /// them at its end and fails when one did not reach the disk.
  bool writeBehind = false;
};

/// Parses the arguments after "match"; on bad input returns nothing and sets `error`.
std::optional<MatchOptions> parseMatchOptions(const std::vector<std::string>& args, std::string& error);

/// "stage", "offline", "multi" or "pin100".
std::string matchModeName(GameManager::GameModeType mode);
