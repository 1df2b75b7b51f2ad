// The ball catalogue: each of the shop's ball types (0..9) with the hitting power of its
// power class, read once from the shipped tables "GameData/BallPower" (the classes) and
// "Gamedata/BallData" (which class each ball type has).
//
// Both tables: a header line, then one comma-separated record per line; blank lines are
// skipped. BallPower: class index, trigger size, bonus trigger size, force. BallData:
// ball type, class index (more fields are ignored).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lane/ball_data.h"

class Ball {
 public:
  /// The catalogue, built on first use. A bad table leaves it empty (and says so in the
  /// log): the tables are shipped game data, so this is a broken build, not a player error.
  static const std::map<int, BallData>& data();
  /// Power of one ball type; a type without a line is logged and gets the zero power (the
  /// ball then knocks pins by its own weight only).
  static const BallData& get(int ballType);

  /// Builds a catalogue from the shipped tables. False with `error` set on a bad table.
  static bool loadBallData(std::map<int, BallData>& catalogue, std::string& error);
  /// Reads the power classes from "GameData/BallPower".
  static bool loadPowerInfo(std::vector<BallData>& powerInfo, std::string& error);

  // The table readers on their own (tests, tools).
  static bool parsePowerInfo(std::string_view text, std::vector<BallData>& powerInfo, std::string& error);
  static bool parseBallData(std::string_view text, const std::vector<BallData>& powerInfo,
                            std::map<int, BallData>& catalogue, std::string& error);

  /// Forgets the catalogue so the next use reads the tables again (tests).
  static void reload();
};
