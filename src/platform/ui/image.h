// A picture or a solid colour in an element's rectangle: plain, nine-slice (corners kept,
// edges and middle stretched) or filled to a fraction (bars and round gauges).
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

class Image : public Graphic {
 public:
  enum class Type { SIMPLE, SLICED, FILLED };
  enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };
  /// Where the fill starts: HORIZONTAL left 0 / right 1; VERTICAL bottom 0 / top 1;
  /// RADIAL_360 bottom 0, right 1, top 2, left 3.
  using FillOrigin = int;

  /// A picture of the sprite library by name ("icon/coin"); empty draws the colour alone.
  std::string spriteName;
  /// A picture given directly (a flag, a picture from bytes); wins over `spriteName`.
  Sprite sprite;
  Type type = Type::SIMPLE;
  FillMethod fillMethod = FillMethod::HORIZONTAL;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  /// A plain picture keeps its proportions inside the rectangle.
  bool preserveAspect = false;

  void setSprite(const std::string& name) { spriteName = name; }
  void paint(UiPainter& painter, const RectTransform& rect) override;
};
