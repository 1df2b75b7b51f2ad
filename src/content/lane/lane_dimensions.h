// The lane's measures in scene units, shared by the physics content, the art that
// dresses it and the game logic. Real proportions: the ball (21.8 cm) is 1.0 across.
#pragma once

namespace LaneDimensions {

// The ball.
constexpr float BALL_DIAMETER = 1.0f;
constexpr float BALL_RADIUS = 0.5f;
constexpr float BALL_REST_Y = 0.5f;  ///< resting centre height at scale 1

// The lane bed: top at y 0, from the foul line (z 0) toward the pins (+z).
constexpr float LANE_WIDTH = 5.4f;       ///< the ground collider's width without items
constexpr float LANE_LENGTH = 117.0f;    ///< from the approach's start to the pin deck
constexpr float LANE_START_Z = -8.0f;    ///< approach in front of the foul line
constexpr float FOUL_LINE_Z = 0.0f;
constexpr float GUTTER_WIDTH = 1.3f;     ///< each gutter, outside the lane bed
constexpr float GUTTER_DEPTH = 0.45f;
constexpr float LANE_HALF_WIDTH = LANE_WIDTH * 0.5f;

// Pins (a real pin is 38.1 cm tall and 12.1 cm at its widest).
constexpr float PIN_HEIGHT = 1.75f;
constexpr float PIN_MAX_DIAMETER = 0.555f;
constexpr float PIN_SPACING = 1.4f;          ///< centre to centre across a row
constexpr float PIN_ROW_SPACING = 1.21f;     ///< between rows along the lane
constexpr float HEAD_PIN_Z = 100.0f;         ///< the computer bowler aims here
constexpr float PIN_CENTER_OF_MASS = 0.38f;  ///< fraction of the height
constexpr float BALL_TO_PIN_MASS = 4.5f;
constexpr float PIN_MASS = 1.0f;                          ///< kg
constexpr float BALL_MASS = PIN_MASS * BALL_TO_PIN_MASS;  ///< kg

// The ground collider: 1 thick, top at y 0, reaching from the approach to the front of
// the pin deck. The gutter blocker widens it over both gutters.
constexpr float GROUND_HEIGHT = 1.0f;
constexpr float GROUND_WIDTH_BLOCKER = LANE_WIDTH + 2.0f * GUTTER_WIDTH;  ///< 8.0
constexpr float PIN_DECK_START_Z = HEAD_PIN_Z - 1.0f;
constexpr float GROUND_END_Z = PIN_DECK_START_Z;

// Behind the pins.
constexpr float PIN_DECK_END_Z = HEAD_PIN_Z + 3.0f * PIN_ROW_SPACING + 1.6f;
constexpr float PIT_DEPTH = 2.0f;
constexpr float PIT_LENGTH = 5.0f;
constexpr float BACK_WALL_Z = PIN_DECK_END_Z + PIT_LENGTH;

// The wide lane of the hundred-pin field and bonus stages.
constexpr float BONUS_LANE_WIDTH = 13.4f;
/// The field: ten racks in five rows of two, side by side so that their pins continue
/// one lattice; each row of racks four pin rows behind the one before.
constexpr int FIELD_RACKS = 10;
constexpr int FIELD_RACKS_PER_ROW = 2;
constexpr float FIELD_RACK_SPACING_X = 4.0f * PIN_SPACING;       ///< 5.6
constexpr float FIELD_RACK_SPACING_Z = 4.0f * PIN_ROW_SPACING;   ///< 4.84
constexpr float FIELD_FIRST_HEAD_Z = 84.0f;
constexpr float FIELD_DECK_START_Z = FIELD_FIRST_HEAD_Z - 1.0f;
constexpr float FIELD_DECK_END_Z =
    FIELD_FIRST_HEAD_Z + (FIELD_RACKS / FIELD_RACKS_PER_ROW - 1) * FIELD_RACK_SPACING_Z + 3.0f * PIN_ROW_SPACING + 1.6f;

/// Spot of ten-pin pin n (1..10) relative to the head pin: pin 7 at the left corner, 10
/// at the right. Rows 1 / 2-3 / 4-6 / 7-10.
struct PinSpot {
  float x;
  float z;
};
constexpr PinSpot pinSpot(int pinNumber) {
  constexpr int kRow[10] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
  constexpr int kColumn[10] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
  const int index = pinNumber - 1;
  const int row = kRow[index];
  const float x = (static_cast<float>(kColumn[index]) - static_cast<float>(row) * 0.5f) * PIN_SPACING;
  return PinSpot{x, static_cast<float>(row) * PIN_ROW_SPACING};
}

/// The two pins standing directly behind pin n (1..10) in the next row; 0 for none.
struct PinChildren {
  int left;
  int right;
};
constexpr PinChildren pinChildren(int pinNumber) {
  constexpr PinChildren kChildren[10] = {{2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {9, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  return kChildren[pinNumber - 1];
}

/// Head-pin spot of rack r (0..9) of the hundred-pin field: rows of two, left first.
constexpr PinSpot fieldRackHead(int rack) {
  const int row = rack / FIELD_RACKS_PER_ROW;
  const int column = rack % FIELD_RACKS_PER_ROW;
  const float x = (static_cast<float>(column) - 0.5f * static_cast<float>(FIELD_RACKS_PER_ROW - 1)) * FIELD_RACK_SPACING_X;
  return PinSpot{x, FIELD_FIRST_HEAD_Z + static_cast<float>(row) * FIELD_RACK_SPACING_Z};
}

}  // namespace LaneDimensions
