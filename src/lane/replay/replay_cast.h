// Stand-ins for a replay: for each live object of the lane (the ball, its twin, the
// pins) a body-less copy with the same look, so the recorded throw is played on them
// while the live objects, their physics and the match are left exactly as they are.
// While the stand-ins are on, the live objects are not drawn.
#pragma once

#include <vector>

class GameObject;
class MeshRenderer;
class Scene;
class Transform;

class ReplayCast {
 public:
  /// Makes one stand-in per object of `live` (in that order) under a root of `scene`.
  void build(Scene& scene, const std::vector<Transform*>& live);
  /// The stand-ins, in the order of the live objects.
  const std::vector<Transform*>& standIns() const { return _standIns; }
  /// Stand-ins on (with the live objects' look of now, their scale included) and the
  /// live objects undrawn, or the reverse.
  void setOn(bool on);
  bool on() const { return _on; }

 private:
  void takeLook(std::size_t index);

  GameObject* _root = nullptr;
  std::vector<Transform*> _live;
  std::vector<Transform*> _standIns;
  /// Each live object's renderers and whether each was drawn when the stand-ins came on.
  std::vector<std::vector<MeshRenderer*>> _liveRenderers;
  std::vector<std::vector<bool>> _liveDrawn;
  bool _on = false;
};
