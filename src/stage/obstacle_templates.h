// The obstacle templates of the stage lanes, registered under "Prefab/Obstacle/...".
// Template index = ObstacleType value for the 17 types; indices 17 to 20 are moving
// variants that only the authoring generator places.
//
// Every size is a named constant below so the art can read the shapes off them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace ObstacleGeometry {

// Ramps (JUMP_2, JUMP_4): a wedge rising toward the pins, with a push volume over it.
inline constexpr Vector3 RAMP_SMALL{2.0f, 0.6f, 3.0f};
inline constexpr Vector3 RAMP_LARGE{4.0f, 1.0f, 4.0f};
inline constexpr float RAMP_PUSH_HEIGHT = 0.6f;  ///< push volume depth above the slope

// Ladders (LADDER_1, LADDER_2): rungs lying across the lane, a washboard the ball rattles over.
inline constexpr Vector3 RUNG{4.2f, 0.18f, 0.25f};
inline constexpr Vector3 RUNG_WIDE{5.0f, 0.22f, 0.3f};
inline constexpr Vector3 LADDER_RAIL{0.25f, 0.22f, 6.6f};
inline constexpr float RUNG_SPACING = 0.9f;
inline constexpr int LADDER_1_RUNGS = 5;
inline constexpr int LADDER_2_RUNGS = 8;

// Pillars: upright cylinders; PILLAR_4 is a square column that can tip over.
inline constexpr Vector3 PILLAR{0.7f, 2.0f, 0.7f};
inline constexpr Vector3 COLUMN{0.8f, 3.0f, 0.8f};
inline constexpr float PILLAR_2_GAP = 1.8f;  ///< centre to centre
inline constexpr float PILLAR_3_GAP = 1.6f;
inline constexpr float PILLAR_V_GAP = 1.1f;  ///< across and along between V neighbours

// Spinners: a hub and arms turning about y.
inline constexpr Vector3 SPIN_HUB{0.6f, 1.2f, 0.6f};
inline constexpr Vector3 SPIN_ARM{3.0f, 0.8f, 0.25f};
inline constexpr Vector3 SPIN_ARM_SHORT{2.0f, 0.8f, 0.25f};

// Speed pads: thin trigger plates tagged "SpeedUp" that also push the ball.
inline constexpr Vector3 SPEED_PAD_SMALL{1.6f, 0.04f, 3.0f};
inline constexpr Vector3 SPEED_PAD_LARGE{3.2f, 0.04f, 5.0f};
inline constexpr float SPEED_TRIGGER_HEIGHT = 1.0f;

// Shutters: a gate frame across the lane and panels that roll up toward the beam.
inline constexpr float GATE_WIDTH = 5.4f;
inline constexpr float GATE_HEIGHT = 2.2f;
inline constexpr Vector3 GATE_POST{0.3f, 2.2f, 0.3f};
inline constexpr Vector3 GATE_BEAM{6.0f, 0.3f, 0.3f};
inline constexpr float SHUTTER_PANEL_HEIGHT = 1.6f;
inline constexpr float SHUTTER_PANEL_DEPTH = 0.2f;

}  // namespace ObstacleGeometry

namespace ObstacleTemplates {

/// Templates registered: the 17 types and 4 moving variants.
constexpr int TEMPLATE_COUNT = 21;

/// "Prefab/Obstacle/<index>_<TYPE>", e.g. "Prefab/Obstacle/0_JUMP_2".
std::string path(int templateIndex);
/// Registers every template not registered yet (a dressed one registered earlier under
/// the same path stays; it must keep the Obstacle, "Body", "Target" and "Shutter" parts).
void registerAll();
/// The template paths by index, for MapTools' obstacle list.
std::vector<std::string> list();

}  // namespace ObstacleTemplates
