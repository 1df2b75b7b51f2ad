// The renderer's shared part and the null renderer.
#include "platform/render/renderer.h"

#include "platform/render/mesh.h"
#include "platform/render/render_list.h"
#include "platform/scene/scene.h"

// The one-pixel texture is made on first use and shared by later rectangles, which differ only in
// placement and tint.
void Renderer::drawOverlayRect(float x, float y, float w, float h, const glm::vec4& color) {
  if (!_white) {
    auto white = std::make_shared<Texture>(1, 1);
    white->mipmaps = false;
    white->repeat = false;
    _white = std::move(white);
  }
  drawOverlay(OverlayImage{_white, x, y, w, h, color});
}

Scene* Renderer::drawScene() const {
  if (_scene != nullptr) return _scene;
  return Engine::hasCurrent() ? &Engine::current().activeScene() : nullptr;
}

// Follows the same test as drawScene, so both scenes come from setScenes or both from the engine.
// A persistent scene set without a main scene is therefore ignored.
Scene* Renderer::keptScene() const {
  if (_scene != nullptr) return _persistent;
  return Engine::hasCurrent() ? &Engine::current().scenes().persistentScene() : nullptr;
}

void NullRenderer::render() {
  ++_frames;
  _drewLastFrame = true;
  // The pictures are dropped undrawn; left in place, the queue would grow with every headless
  // frame.
  takeOverlay();
  _stats = RenderStats{};
  // The UI costs one draw call per command, as the GL renderer draws it.
  if (ui() != nullptr) {
    // Counted before the scene is looked up, so a frame with no scene still reports its UI.
    _stats.drawCalls += static_cast<int>(ui()->commands.size());
    _stats.uiDrawCalls = static_cast<int>(ui()->commands.size());
  }
  Scene* scene = drawScene();
  if (scene == nullptr) return;
  const RenderList list = RenderList::gather(*scene, keptScene());
  for (const auto* group : {&list.reflective, &list.opaque, &list.transparent}) {
    for (const RenderBatch& batch : *group) {
      ++_stats.batches;
      ++_stats.drawCalls;
      _stats.instances += static_cast<int>(batch.models.size());
      // A mesh of 200 triangles with 10 instances adds 2000 triangles but a single draw call.
      _stats.triangles += static_cast<long long>(batch.mesh->triangleCount() * batch.models.size());
    }
  }
}
