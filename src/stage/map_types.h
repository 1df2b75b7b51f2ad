// The enumerations of the stage map files: backgrounds, lanes and reward kinds, with the
// names the files store. Backgrounds, lanes and obstacle kinds are matched without
// regard to case; reward kinds exactly.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "profile/game_manager.h"

enum class BGType { BG_1 = 0, BG_2 = 1, BG_3 = 2, BG_4 = 3, BG_5 = 4, BG_Bonus1 = 5 };
enum class LaneType { Lane_1 = 0, Lane_2 = 1, Lane_3 = 2, Lane_4 = 3, Lane_5 = 4, Lane_Bonus1 = 5 };

namespace MapTypes {

inline constexpr std::array<const char*, 6> BG_TYPE_NAMES = {"BG_1", "BG_2", "BG_3", "BG_4", "BG_5", "BG_Bonus1"};
inline constexpr std::array<const char*, 6> LANE_TYPE_NAMES = {"Lane_1", "Lane_2", "Lane_3",
                                                              "Lane_4", "Lane_5", "Lane_Bonus1"};
inline constexpr std::array<const char*, 8> REWARD_TYPE_NAMES = {
    "ITEM_SIZE_UP",   "ITEM_NO_GUTTER", "ITEM_BONUS_PIN", "ITEM_TWIN_BALL",
    "ITEM_GHOST_BALL", "RES_DIAMOND",    "VIP_SALE",       "VIP_BONUS"};

constexpr int BG_TYPE_COUNT = 6;
constexpr int LANE_TYPE_COUNT = 6;
constexpr int REWARD_TYPE_COUNT = 8;

const char* bgTypeName(int type);
const char* laneTypeName(int type);
const char* rewardTypeName(RewardType type);
/// Case-insensitive: "bg_3" is BG_3.
std::optional<int> parseBGType(std::string_view name);
/// Case-insensitive: "lane_2" is Lane_2.
std::optional<int> parseLaneType(std::string_view name);
/// Exact: "ITEM_TWIN_BALL", never "item_twin_ball".
std::optional<RewardType> parseRewardType(std::string_view name);

}  // namespace MapTypes
