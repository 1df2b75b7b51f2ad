// The score report of a headless match, shared by `bowling-sim match` and `versus`:
// each side's balls with their leave names, and the match JSON.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/game_manager.h"

class Game;

struct SideReport {
  int player = 0;
  std::vector<std::string> names;
};

/// The sides of a match of `mode`: player 1, then player 2 or the versus opponent.
std::vector<SideReport> sideReports(GameManager::GameModeType mode);
/// Adds each counted ball's leave name to its side (the game must outlive the run).
void recordBallNames(Game& game, std::vector<SideReport>& sides);
/// The match JSON: mode, frames, each side's records, names and totals, the result.
nlohmann::ordered_json matchJson(const Game& game, const std::vector<SideReport>& sides,
                                 GameManager::GameModeType mode, bool ended, const std::string& endPopup,
                                 double wallMs);
