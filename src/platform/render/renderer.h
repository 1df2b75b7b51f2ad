// The renderer as the engine sees it: a system that draws the active scene once a frame
// from its main camera, plus a queue of screen-space pictures (text, the overlay) drawn
// on top. The GL renderer draws for real; the null renderer only gathers, so every scene
// also runs headless.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/engine.h"

class Scene;

/// Figures of the last drawn frame.
struct RenderStats {
  int drawCalls = 0;
  int batches = 0;
  int instances = 0;
  long long triangles = 0;
  int uiDrawCalls = 0;  ///< of drawCalls, those of the 2D UI
};

/// A picture placed on the screen in pixels from the top left.
struct OverlayImage {
  std::shared_ptr<const Texture> texture;
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec4 tint{1, 1, 1, 1};
};

class Renderer : public EngineSystem {
 public:
  /// Size of the picture in pixels (the window's drawable size).
  void setViewport(int width, int height) {
    _width = width;
    _height = height;
  }
  int width() const { return _width; }
  int height() const { return _height; }

  /// Draws `image` over this frame's scene; the queue empties after each frame.
  void drawOverlay(OverlayImage image) { _overlay.push_back(std::move(image)); }
  /// A flat rectangle (panels behind overlay text).
  void drawOverlayRect(float x, float y, float w, float h, const glm::vec4& color);

  /// The UI drawn over everything this frame (after the overlay); the list must live
  /// until the frame is drawn. Null draws no UI.
  void setUi(const UiDrawList* list) { _ui = list; }
  const UiDrawList* ui() const { return _ui; }

  const RenderStats& stats() const { return _stats; }

  /// The window's renderer leaves out a frame that would look exactly like the one on
  /// screen (see FrameSignature and FramePacer); off, every frame is drawn (tests,
  /// benchmarks, screenshots).
  void setSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
  /// Whether the last frame was drawn (false: skipped, the screen still shows the one
  /// before, so there is nothing to present).
  bool drewLastFrame() const { return _drewLastFrame; }

  /// Which scenes to draw: by default the running engine's active and kept scenes.
  void setScenes(Scene* scene, Scene* persistent) {
    _scene = scene;
    _persistent = persistent;
  }

 protected:
  Scene* drawScene() const;
  Scene* keptScene() const;
  std::vector<OverlayImage> takeOverlay() { return std::exchange(_overlay, {}); }
  const std::vector<OverlayImage>& pendingOverlay() const { return _overlay; }

  bool _skipUnchanged = false;
  bool _drewLastFrame = false;

  RenderStats _stats;
  int _width = 540;
  int _height = 960;

 private:
  std::vector<OverlayImage> _overlay;
  std::shared_ptr<const Texture> _white;
  const UiDrawList* _ui = nullptr;
  Scene* _scene = nullptr;
  Scene* _persistent = nullptr;
};

/// Gathers what would be drawn and counts it; draws nothing (headless runs, tests).
class NullRenderer : public Renderer {
 public:
  void render() override;
  long long framesRendered() const { return _frames; }

 private:
  long long _frames = 0;
};
