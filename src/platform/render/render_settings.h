// The player's picture settings that the renderer follows: anti-aliasing on or off.
// The settings screen reads and sets them here; the window keeps them in its settings
// file and the renderer picks a change up on the next frame.
#pragma once

#include <functional>

class RenderSettings {
 public:
  /// Whether edges are smoothed (multisampling where the GPU makes it cheap, a
  /// post-process on a software rasterizer). On by default.
  static bool antiAliasing();
  /// Switches it; runs `changed` when the value really changes (the window saves).
  static void setAntiAliasing(bool on);

  /// Called after each real change, with the new value.
  static inline std::function<void(bool antiAliasing)> changed;
};
