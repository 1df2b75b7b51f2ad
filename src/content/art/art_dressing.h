// Dressing a built lane scene: finds the lane's physics objects by name ("Lane" or
// "Ground", "GutterBlocker", "Pin1".."Pin10" under "PinRack" or "PinRack1".."PinRack10",
// "Ball", "TwinBall", "MainCamera", "SubCamera") and gives them their look: mesh
// renderers, the room around the lane, the key light and the cameras' sky. The look of
// the lane's fixed parts (bed, deck, gutters, pit, back wall) hangs on the lane object,
// merged by material; any older art left on "Gutter_L", "Gutter_R", "PinDeck", "Pit" or
// "BackWall" is taken off. The physics content and the look stay apart: nothing
// here moves an object or touches a collider.
#pragma once

#include <string>

class GameObject;
class Scene;
class Transform;

struct DressingOptions {
  int bgType = 0;    ///< BGType 0..4, or 5 for the bonus hall
  int laneType = 0;  ///< LaneType 0..4, or 5 for the wide bonus lane
  int ballType = 0;  ///< the local player's ball design 0..9
  /// Height of a pin object's origin above the pin's base (0: the origin is at the base).
  float pinOriginHeight = 0.0f;
};

class ArtDressing {
 public:
  /// Dresses every object of the lane found in `scene`; safe to call again (a new
  /// background or lane replaces the old look).
  static void dressScene(Scene& scene, const DressingOptions& options);

  /// The room, masking panel and neighbour lanes of `bgType`, under `parent` when given;
  /// the scene's light is created or updated. Returns the room's root ("Room").
  static GameObject& buildRoom(Scene& scene, Transform* parent, int bgType, int laneType);

  static void dressPin(GameObject& pin, float originHeight);
  /// Shows a pin as a bonus pin (gold) or as an ordinary one.
  static void setBonusPin(GameObject& pin, bool bonus);
  static void dressBall(GameObject& ball, int ballType);
  /// The ghost ball item: the ball shows see-through (or its own design again).
  static void setGhostBall(GameObject& ball, bool ghost);

  /// Names of the art objects the dressing adds below a lane object.
  static constexpr const char* ART_CHILD = "Art";
};
