// A lane scene without physics, with the objects named as the lane's physics content
// names them, for looking at the art on its own: art previews, screenshots and the
// render benchmarks. The match scene with physics comes from the lane builder and is
// dressed the same way.
#pragma once

class Scene;

struct PreviewOptions {
  int bgType = 0;
  int laneType = 0;
  int ballType = 0;
  /// The hundred-pin field (ten racks on the wide lane) instead of one rack.
  bool hundredPins = false;
  /// Obstacles of a stage frame on the lane (a ramp, pillars, a spinner, a speed pad).
  bool obstacles = false;
};

namespace PreviewScene {

/// Builds the lane, racks, ball and cameras into `scene` and dresses them.
void build(Scene& scene, const PreviewOptions& options);

}  // namespace PreviewScene
