// The games-service identifiers under the names the service's tools give them; the same
// values as the ConstantData constants.
#pragma once

#include "profile/constant_data.h"

namespace GPGSIds {
// Each name here aliases a ConstantData pointer, so an identifier is changed there and follows
// here; a literal written in this list would let the two drift apart.
constexpr const char* achievement_get_600_stars = ConstantData::ACHI_STAR_600;
constexpr const char* achievement_get_900_stars = ConstantData::ACHI_STAR_900;
constexpr const char* achievement_get_1200_stars = ConstantData::ACHI_STAR_1200;
constexpr const char* achievement_100000000_chips_owned = ConstantData::ACHI_CHIP_100M;
constexpr const char* achievement_5000000000_chips_owned = ConstantData::ACHI_CHIP_5B;
constexpr const char* achievement_1_vs_1_500_win = ConstantData::ACHI_WIN_500;
constexpr const char* achievement_1_vs_1_100_lose = ConstantData::ACHI_LOSE_100;
// This and the next two are counted in steps: GPGSManager::desktopClient registers the same three
// ConstantData ids with a step total.
constexpr const char* achievement_strike_1000_times = ConstantData::ACHI_STRIKE_1000;
constexpr const char* achievement_spare_1000_times = ConstantData::ACHI_SPARE_1000;
constexpr const char* achievement_perfect_game_1000_times = ConstantData::ACHI_PERFECT_1000;
// Leaderboard ids belong with reportLeaderboard; they share the plain const char* type with the
// achievement ids, so the compiler cannot catch a mix-up.
constexpr const char* leaderboard_stage_ranking = ConstantData::LEADER_STAGE;
constexpr const char* leaderboard_1_vs_1_ranking = ConstantData::LEADER_MULTI;
constexpr const char* leaderboard_strike_ranking = ConstantData::LEADER_STRIKE;
constexpr const char* leaderboard_spare_ranking = ConstantData::LEADER_SPARE;
}  // namespace GPGSIds
