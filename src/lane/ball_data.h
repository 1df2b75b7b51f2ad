// One ball type's hitting power: how far ahead of the ball its power sphere reaches the
// pins, on ordinary lanes and on the wide bonus field, and how hard it pushes them.
#pragma once

#include <optional>
#include <string_view>

struct BallData {
  float triggerSize = 0.0f;       ///< power sphere radius on ordinary lanes, scene units
  float bonusTriggerSize = 0.0f;  ///< radius in bonus stages and the hundred-pin field
  float force = 0.0f;             ///< strength of the radial push a pin gets once

  BallData() = default;
  BallData(float trigger, float bonusTrigger, float push)
      : triggerSize(trigger), bonusTriggerSize(bonusTrigger), force(push) {}
  /// From three decimal texts with a point ("1.25"); nothing when one is not a number.
  static std::optional<BallData> fromStrings(std::string_view triggerSizeData, std::string_view bonusTriggerSizeData,
                                             std::string_view forceData);

  bool operator==(const BallData&) const = default;
};
