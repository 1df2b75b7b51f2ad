// Names of the map files' enumerations.
#include "stage/map_types.h"

#include "stage/name_table.h"

namespace MapTypes {

// Numbers and names convert through the position in the name arrays, so their order must match the
// enumeration values. A number outside the array gives an empty string.
const char* bgTypeName(int type) { return NameTable::nameOf(BG_TYPE_NAMES, type); }
const char* laneTypeName(int type) { return NameTable::nameOf(LANE_TYPE_NAMES, type); }
const char* rewardTypeName(RewardType type) {
  return NameTable::nameOf(REWARD_TYPE_NAMES, static_cast<int>(type));
}

std::optional<int> parseBGType(std::string_view name) { return NameTable::find(BG_TYPE_NAMES, name, true); }
std::optional<int> parseLaneType(std::string_view name) { return NameTable::find(LANE_TYPE_NAMES, name, true); }

std::optional<RewardType> parseRewardType(std::string_view name) {
  const std::optional<int> value = NameTable::find(REWARD_TYPE_NAMES, name, false);
  // An unknown name stays empty rather than becoming a default kind, so the caller can reject the
  // field.
  if (!value) return std::nullopt;
  return static_cast<RewardType>(*value);
}

}  // namespace MapTypes
