// Fuzz target: a UI template's text, whatever the bytes. Reading must not crash or hang;
// a failure names a line; what reads is built under a canvas, laid out and hit-tested,
// which must not fail either (reading checks every value the builder takes).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Engine engine;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<UiTemplate> read = UiTemplateReader::read(text, error);
  if (!read) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (read->className.empty()) std::abort();
  Scene scene("Fuzz");
  GameObject& canvasObject = scene.createObject("Canvas");
  canvasObject.addComponent<RectTransform>();
  canvasObject.addComponent<CanvasScaler>();
  Canvas& canvas = canvasObject.addComponent<Canvas>();
  canvas.setScreenSize(1080, 1920);
  GameObject& built = UiBuilder::build(read->root, scene, &canvasObject.transform());
  canvas.layout();
  for (const Vector2 point : {Vector2(360, 640), Vector2(10, 10), Vector2(700, 1270)}) (void)canvas.hitTest(point);
  (void)UiBuilder::find(built, "a/b");
  return 0;
}
