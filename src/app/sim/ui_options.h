// The command line of `bowling-sim ui`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/game_manager.h"

struct UiOptions {
  /// `ui layout`: print the safe area's figures for the size and stop.
  bool layout = false;
  std::string script;
  int width = 720;
  int height = 1280;
  std::string dataDir;
  bool dataDirGiven = false;
  bool json = false;
  /// The desktop store sells at test prices after a confirmation.
  bool testStore = false;
  /// --mode/--stage/--bonus: start in that match instead of the start-up.
  bool matchChosen = false;
  GameManager::GameModeType mode = GameManager::GameModeType::STAGE;
  int stage = 0;  ///< 0: the profile's next stage
  bool bonus = false;
  std::uint64_t seed = 1;
};

/// Parses the arguments after "ui"; on bad input returns nothing and sets `error`.
std::optional<UiOptions> parseUiOptions(const std::vector<std::string>& args, std::string& error);
/// "WIDTHxHEIGHT" of 16 to 8192 pixels each.
bool parseWindowSize(const std::string& text, int& width, int& height);
