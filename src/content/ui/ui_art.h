// The game's own UI pictures, drawn by code at the scale they are shown: icons, panels,
// buttons, the menu backdrop and the emblem. registerAll() hands their makers to the
// sprite library, so a screen asks for "icon/coin" or "panel/card" by name.
//
// Families (the part before the '/'), sizes in layout units:
//   icon/    100 x 100; glyphs in white for tinting (settings, pause, back, ...), colour
//            icons as they are (coin, diamond, star, ball, pin, gift, item_*)
//   panel/, button/, bar/, frame/, badge/   nine-slice pictures in white to light grey,
//            tinted by the UI; buttons come in pairs, NAME and NAME_pressed, with equal
//            borders so a press swaps the picture without moving anything
//   bg/      menu: the alley backdrop (720 x 1280); dim: a white square for dimming layers
//   fx/      glow, shine (128 x 128, white)
//   logo/    emblem: ball and pins for the title screen and menu header (360 x 240)
//   flag/    the nations' flags (150 x 100; "flag/none" for no known nation)
// `ui-art-sheet --list` prints every name with its size and borders; `ui-art-sheet OUT.png`
// draws them all on one sheet.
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
