// Draws every canvas of the running scenes into one UI draw list each frame and hands it
// to the renderer (the window adds it before the renderer). Headless runs need no
// drawing: canvases lay out and take the pointer by themselves.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_atlas.h"

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Renderer& renderer) : _renderer(renderer) {}
  ~UiSystem() override;

  /// Paints the canvases for the renderer's picture size.
  void render() override;

  const UiDrawList& drawList() const { return _list; }
  const UiAtlas& atlas() const { return _atlas; }
  /// Milliseconds the last paint took on the CPU.
  double lastPaintMilliseconds() const { return _milliseconds; }

 private:
  Renderer& _renderer;
  UiDrawList _list;
  UiAtlas _atlas;
  double _milliseconds = 0.0;
};
