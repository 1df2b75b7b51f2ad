// The UI of a scene: one canvas scaled from the 720 x 1280 reference, fitted to the screen
// by the safe area, holding the two containers screens and popups are put in ("UIScreen"
// below, "UIPopup" in front).
#pragma once

class GameObject;
class Scene;

class UiRoot {
 public:
  /// Builds the canvas with its containers in `scene` and returns the canvas object.
  static GameObject& build(Scene& scene);
  /// The container of screens or popups of the running scene, or null.
  static GameObject* container(bool popups);
};
