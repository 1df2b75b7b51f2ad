/*
 * Rebuilds the draw list from the active canvases each frame, laying each out before painting it.
 */
#include "platform/ui/ui_system.h"

#include <chrono>

#include "platform/ui/canvas.h"

UiSystem::~UiSystem() {
  // The renderer keeps a pointer to this list, so it is withdrawn before the list goes, unless
  // another list has replaced it.
  if (_renderer.ui() == &_list) _renderer.setUi(nullptr);
}

void UiSystem::render() {
  const auto start = std::chrono::steady_clock::now();
  _list.clear();
  _atlas.beginFrame();
  const float width = static_cast<float>(_renderer.width()), height = static_cast<float>(_renderer.height());
  for (Canvas* canvas : Canvas::active()) {
    canvas->layout();
    canvas->paint(_list, &_atlas, width, height);
  }
  _renderer.setUi(&_list);
  _milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
