// The game's own UI pictures, drawn by code at the scale they are shown: icons, panels,
// buttons, the menu backdrop and the emblem. registerAll() hands their makers to the
// sprite library, so a screen asks for "icon/coin" or "panel/card" by name.
//
// Families (the part before the '/'):
//   icon/   100 x 100 units; glyphs in white for tinting, colour icons as they are
//   panel/, button/, bar/, frame/, badge/   nine-slice pictures in white to light grey
//   bg/     the menu backdrop (720 x 1280) and a plain square for dimming layers
//   fx/     a soft glow and a diagonal shine
//   logo/   the emblem of the title screen and menu header (360 x 240)
#pragma once

#include <string>
#include <vector>

#include "content/ui/ui_picture.h"
#include "platform/ui/sprite.h"

class UiArt {
 public:
  /// Registers a maker for every family with SpriteLibrary::instance().
  static void registerAll();
  /// Every picture's full name, sorted.
  static std::vector<std::string> names();
  /// Whether `name` is one of the pictures.
  static bool has(const std::string& name);
  /// Nominal size of `name` in layout units; (0, 0) when unknown.
  static glm::vec2 nominalSize(const std::string& name);
  /// Draws `name` at `pixelsPerUnit` (limited so no side passes MAX_TEXTURE_SIZE);
  /// an invalid Sprite for an unknown name.
  static Sprite make(const std::string& name, float pixelsPerUnit);

  static constexpr int MAX_TEXTURE_SIZE = 4096;
  static constexpr float MIN_PIXELS_PER_UNIT = 0.05f;

 private:
  static const UiPictureCatalogue& catalogue();
};
