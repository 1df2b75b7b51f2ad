/*
 * Builds a match report from two sources: leave names gathered while the match runs, and scores
 * read from the game when the report is made. The caller creates the sides, hooks them to the game
 * before the first ball, and later hands the same vector to matchJson(). A ball counted before the
 * hook is in place would have no name in the report.
 */
#include "sim/match_report.h"

#include "match/game.h"
#include "platform/core/time.h"
#include "profile/constant_data.h"
#include "sim/match_options.h"

namespace {

nlohmann::ordered_json recordsJson(const ScoreList& scores) {
  // Starting from an explicit array makes a side with no balls print as [] and not as null.
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const Score& s : scores) {
    records.push_back({{"frame", s.frame}, {"round", s.round}, {"pinCount", s.pinCount}, {"bonusScore", s.bonusScore}});
  }
  return records;
}

}  // namespace

std::vector<SideReport> sideReports(GameManager::GameModeType mode) {
  switch (mode) {
    case GameManager::GameModeType::OFFLINE: return {{ConstantData::PLAYER_1, {}}, {ConstantData::PLAYER_2, {}}};
    case GameManager::GameModeType::MULTI: return {{ConstantData::PLAYER_1, {}}, {ConstantData::PLAYER_MULTI, {}}};
    default: return {{ConstantData::PLAYER_1, {}}};
  }
}

void recordBallNames(Game& game, std::vector<SideReport>& sides) {
  // The handler keeps references to the game and to sides, so the vector must stay alive for as
  // long as balls are counted.
  game.ballCounted.add([&game, &sides](int player) {
    const GameManager& manager = GameManager::Instance();
    // Balls of a bonus stage get the NONE name and are not skipped, so names still gains one entry
    // per counted ball.
    const bool named = !(manager.gameMode == GameManager::GameModeType::STAGE && manager.isBonusStage);
    const std::string name(named ? splitTypeName(game.lastSplitState()) : splitTypeName(SPLIT_TYPE::NONE));
    for (SideReport& side : sides) {
      if (side.player == player) side.names.push_back(name);
    }
  });
}

nlohmann::ordered_json matchJson(const Game& game, const std::vector<SideReport>& sides,
                                 GameManager::GameModeType mode, bool ended, const std::string& endPopup,
                                 double wallMs) {
  nlohmann::ordered_json out;
  out["mode"] = matchModeName(mode);
  out["defaultMaxFrame"] = game.defaultMaxFrame;
  out["currentMaxFrame"] = game.currentMaxFrame;
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  for (const SideReport& side : sides) {
    // There are just two score lists, so a side other than player 1 reads the enemy's, whichever
    // opponent it is.
    const ScoreList& scores = side.player == ConstantData::PLAYER_1 ? game.myScore() : game.enemyScore();
    players.push_back({{"player", side.player},
                       {"records", recordsJson(scores)},
                       {"names", side.names},
                       {"total", game.getTotalScore(side.player)},
                       {"strikeCount", game.getStrikeCount(side.player)},
                       {"perfect", game.isPerfectGame(side.player)}});
  }
  out["players"] = players;
  out["isWin"] = GameManager::Instance().isWin;
  out["ended"] = ended;
  out["endPopup"] = endPopup;
  // Game time, in contrast to wallMs, which the caller measures and passes in.
  out["simulatedSeconds"] = Time::time();
  out["wallMs"] = wallMs;
  return out;
}
