// Fits a scene's UI to the screen: stretches the scaler's reference resolution to the
// screen's aspect ratio (the extra space goes to the longer side, the UI keeps its scale)
// and can inset a content panel from the edges while pushing background pictures out by
// the same amount. The values are worked out once, from the first scene and the screen of
// that moment, and shared by every later scene; a later window resize is followed by the
// canvas scaler, which keeps the whole layout in view.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class CanvasScaler;
class RectTransform;

class UISafearea : public Component {
 public:
  CanvasScaler* _canvasScaler = nullptr;
  RectTransform* _panel = nullptr;
  std::vector<RectTransform*> _bg;

  /// Applies the stretch and the inset; the scene's UI root calls it once its fields are
  /// set, and start() does it for a root that did not.
  void apply();
  void start() override { apply(); }

  static Vector2 defaultReferenceResolution() { return _defaultResolution; }
  /// The reference resolution stretched to the screen; (0, 0) until a scaler was seen.
  static Vector2 scaledResolution();
  /// The inset in layout units; (-1, -1) until worked out.
  static Vector2 shiftValue();
  static Vector2 screenScale();
  static void setScreenScale(Vector2 scale) { _screenScale = scale; }
  /// The host's screen scale as "x|y"; on this build always "1.0|1.0".
  static std::string getScreenScale() { return "1.0|1.0"; }
  /// Parses getScreenScale(): fewer than two parts give (1, 1), a part that reads as 0 gives 1.
  static Vector2 getScreenScaleVector();
  static Vector2 parseScreenScale(const std::string& text);

  /// Forgets the worked-out values (tests start a fresh run).
  static void resetForTests();

 private:
  static CanvasScaler* sceneScaler();
  bool _applied = false;

  static inline Vector2 _defaultResolution{0, 0};
  static inline Vector2 _scaledResolution{0, 0};
  static inline Vector2 _shiftValue{-1, -1};
  static inline Vector2 _screenScale{0, 0};
};
