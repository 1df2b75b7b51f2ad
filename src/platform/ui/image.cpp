/*
 * Turns an element's laid-out rectangle into painter calls. A sprite given directly is used as it
 * is; a name goes through the library, which may be asked twice to match the drawn size. The
 * rectangle and scale come from the canvas's last layout, so layout has to run before painting.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/sprite_library.h"
#include "platform/ui/ui_painter.h"

namespace {

// The library's picture at the resolution the rectangle shows it: plain pictures are
// made for their drawn size, nine-slice ones for the window's scale.
Sprite resolve(const std::string& name, const UiRect& world, float pixelsPerUnit, float scale, bool sliced) {
  SpriteLibrary& library = SpriteLibrary::instance();
  const Sprite& first = library.get(name, pixelsPerUnit * scale);
  if (!first.valid() || sliced) return first;
  // The world size already includes the element's scale, so pixelsPerUnit goes in without it. A
  // picture nominally 32 units square, shown at 48, asks for 1.5 times pixelsPerUnit.
  const float wanted = SpriteLibrary::scaleToShow(first, {world.width, world.height}, pixelsPerUnit);
  if (SpriteLibrary::quantize(wanted) == SpriteLibrary::quantize(pixelsPerUnit * scale)) return first;
  return library.get(name, wanted);
}

}  // namespace

void Image::paint(UiPainter& painter, const RectTransform& rect) {
  UiRect world = rect.worldRect();
  if (world.width <= 0 || world.height <= 0) return;
  const float scale = rect.worldScale().x;
  const Sprite shown = sprite.valid() ? sprite : spriteName.empty() ? Sprite{}
                                                  : resolve(spriteName, world, painter.pixelsPerUnit(), scale, type == Type::SLICED);
  switch (type) {
    case Type::SLICED:
      painter.sliced(shown, world, color, scale);
      return;
    case Type::FILLED: {
      const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
      if (amount <= 0.0f) return;
      if (fillMethod == FillMethod::RADIAL_360) {
        static constexpr float ORIGIN_ANGLE[4] = {180.0f, 90.0f, 0.0f, 270.0f};  // bottom, right, top, left
        const float origin = ORIGIN_ANGLE[std::clamp(fillOrigin, 0, 3)];
        const float sweep = 360.0f * amount;
        // Angles run clockwise from the top and the sweep stays positive, so a counter-clockwise
        // quarter from the bottom starts at 180 - 90 = 90.
        painter.radial(shown, world, color, fillClockwise ? origin : origin - sweep, sweep);
        return;
      }
      const bool horizontal = fillMethod == FillMethod::HORIZONTAL;
      const bool fromFar = fillOrigin == 1;  // right, or top
      glm::vec4 uv{0, 0, 1, 1};
      UiRect part = world;
      if (horizontal) {
        // The picture is cropped, not squeezed: 0.25 of 200 units from the right starts at x + 150
        // and shows u from 0.75 to 1.
        part.width = world.width * amount;
        if (fromFar) part.x = world.x + world.width - part.width;
        uv = fromFar ? glm::vec4{1 - amount, 0, 1, 1} : glm::vec4{0, 0, amount, 1};
      } else {
        part.height = world.height * amount;
        if (fromFar) part.y = world.y + world.height - part.height;
        // Texture rows run from the top.
        uv = fromFar ? glm::vec4{0, 0, 1, amount} : glm::vec4{0, 1 - amount, 1, 1};
      }
      painter.sprite(shown, part, color, uv);
      return;
    }
    case Type::SIMPLE:
      if (preserveAspect && shown.valid() && shown.rect.w > 0) {
        const float aspect = shown.rect.z / shown.rect.w;
        // Taken before the resize, to centre the result: a 2:1 picture in a 100 x 100 rectangle
        // becomes 100 x 50, moved up 25.
        const Vector2 c = world.center();
        if (world.width / world.height > aspect) world.width = world.height * aspect;
        else world.height = world.width / aspect;
        world.x = c.x - world.width * 0.5f;
        world.y = c.y - world.height * 0.5f;
      }
      painter.sprite(shown, world, color);
      return;
  }
}
