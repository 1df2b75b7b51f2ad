/*
 * Works out one stretched reference resolution and one inset, and applies them to a scene's
 * scaler, panel and backgrounds. The values depend on each other in order: screen scale, then
 * scaled resolution, then shift. Each is cached in a static on first use, with a marker value
 * meaning not yet known, so later scenes reuse the first result.
 */
#include "ui/framework/ui_safearea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/input/input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace {

// Unreadable text, zero and non-finite values become 1, because the factor is later divided by.
// Reading stops at the first character that does not fit, so "0.9x" gives 0.9.
float parseFactor(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || value == 0.0f || !std::isfinite(value)) return 1.0f;
  return value;
}

}  // namespace

CanvasScaler* UISafearea::sceneScaler() {
  if (!Engine::hasCurrent()) return nullptr;
  return Engine::current().activeScene().findComponent<CanvasScaler>(true);
}

// Parts after the second are ignored: "0.9|0.95|2" gives (0.9, 0.95), while "0.9" alone gives (1,
// 1).
Vector2 UISafearea::parseScreenScale(const std::string& text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return {1, 1};
  std::string second = text.substr(bar + 1);
  second = second.substr(0, second.find('|'));
  return {parseFactor(text.substr(0, bar)), parseFactor(second)};
}

Vector2 UISafearea::getScreenScaleVector() { return parseScreenScale(getScreenScale()); }

Vector2 UISafearea::screenScale() {
  // A length of almost zero marks the scale as not set yet.
  if (glm::dot(_screenScale, _screenScale) < 1e-10f) _screenScale = getScreenScaleVector();
  if (glm::dot(_screenScale, _screenScale) < 1e-10f) return {1, 1};
  return _screenScale;
}

Vector2 UISafearea::scaledResolution() {
  if (_scaledResolution != Vector2(0, 0)) return _scaledResolution;
  const CanvasScaler* scaler = sceneScaler();
  // Nothing is cached without a scaler, so a later call tries again.
  if (scaler == nullptr) return _scaledResolution;
  const Vector2 scale = screenScale();
  const float k = std::max(1.0f / scale.x, 1.0f / scale.y);
  if (_defaultResolution == Vector2(0, 0)) _defaultResolution = scaler->referenceResolution;
  const Vector2 reference = scaler->referenceResolution;
  const InputFrame& input = Input::current();
  // Worked in doubles, multiplying before dividing, so 720 x 1280 on 1080 x 2400 is 1600 exactly.
  const double width = input.screenWidth > 0 ? input.screenWidth : reference.x;
  const double height = input.screenWidth > 0 ? input.screenHeight : reference.y;
  Vector2 scaled = reference;
  // Compares the aspect ratios by cross-multiplying. For 720 x 1280 on 1080 x 2400, 1382400 is
  // below 1728000, so the screen is taller and y becomes 720 * 2400 / 1080 = 1600 at scale 1.
  if (double(reference.y) * width < height * double(reference.x)) {
    scaled.y = static_cast<float>(k * double(reference.x) * height / width);
  } else {
    scaled.x = static_cast<float>(k * double(reference.y) * width / height);
  }
  _scaledResolution = scaled;
  return _scaledResolution;
}

Vector2 UISafearea::shiftValue() {
  // The marker is (-1, -1) because (0, 0) is a valid inset, the one a scale of 1 gives.
  if (_shiftValue == Vector2(-1, -1)) {
    const Vector2 scaled = scaledResolution();
    const Vector2 scale = screenScale();
    // Half of the part left free goes to each side: a scale of 0.9 on a width of 800 gives 40.
    _shiftValue = (Vector2(1, 1) - scale) * scaled / 2.0f;
  }
  return _shiftValue;
}

void UISafearea::resetForTests() {
  _defaultResolution = {0, 0};
  _scaledResolution = {0, 0};
  _shiftValue = {-1, -1};
  _screenScale = {0, 0};
}

void UISafearea::apply() {
  // The offsets below are changed relative to their current values, so a second pass would shift
  // them twice.
  if (_applied) return;
  _applied = true;
  CanvasScaler* scaler = _canvasScaler != nullptr ? _canvasScaler : gameObject().getComponent<CanvasScaler>();
  if (scaler == nullptr) scaler = sceneScaler();
  if (scaler == nullptr) return;
  const Vector2 scaled = scaledResolution();
  if (scaled != scaler->referenceResolution && scaled != Vector2(0, 0)) scaler->referenceResolution = scaled;
  const Vector2 shift = shiftValue();
  if (shift == Vector2(-1, -1)) return;
  if (_panel != nullptr) {
    _panel->setOffsetMin(_panel->offsetMin() + shift);
    _panel->setOffsetMax(_panel->offsetMax() - shift);
  }
  for (RectTransform* background : _bg) {
    if (background == nullptr) continue;
    // The opposite signs to the panel's push the background outwards.
    background->setOffsetMin(background->offsetMin() - shift);
    background->setOffsetMax(background->offsetMax() + shift);
  }
}
