// Builds the lane a match is played on into a scene: the bed and its ground collider,
// the gutters, the pin deck, the pit with its back wall and side kickbacks, the gutter
// blocker (hidden until its item), the finish-line volume and the ball's spawn marker.
//
// Objects, found by name: "Lane" (root) with children "Ground", "Gutter_L", "Gutter_R",
// "GutterWall_L", "GutterWall_R", "PinDeck", "Pit", "BackWall", "Kickback_L",
// "Kickback_R", "GutterBlocker", "FinishLine"; and the root "SpawnPoint".
#pragma once

class GameObject;
class Scene;

struct LaneBuildDef {
  /// The wide lane of the hundred-pin field and the bonus stages (13.4 wide, its pin
  /// deck further up the lane for the deeper field).
  bool bonus = false;
};

struct LaneObjects {
  GameObject* lane = nullptr;
  GameObject* ground = nullptr;
  GameObject* gutterLeft = nullptr;
  GameObject* gutterRight = nullptr;
  GameObject* pinDeck = nullptr;
  GameObject* pit = nullptr;
  GameObject* backWall = nullptr;
  GameObject* masking = nullptr;  ///< the panel over the deck and pit that keeps flung pins in
  GameObject* gutterBlocker = nullptr;
  GameObject* finishLine = nullptr;
  GameObject* spawnPoint = nullptr;
};

namespace LaneBuilder {

LaneObjects build(Scene& scene, const LaneBuildDef& def = LaneBuildDef());

/// Sets the ground collider of `ground` ("Ground") to (width, 1, 117): 5.4 plain, 8.0
/// with the gutter blocker, 13.4 on the bonus lane. Nothing happens to an object without
/// a box collider.
void setGroundWidth(GameObject& ground, float width);

}  // namespace LaneBuilder
