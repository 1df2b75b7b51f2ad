// White glyph icons for tinting: controls and navigation (gear, pause, play, sound, back,
// close, home, retry, menu, lock, check, plus, info, skip, arrows, more, quit, touch, tilt).
// Drawn in a 100 x 100 box with a bold 11-unit pen, so they read at 48 units and stay
// clean at 160.
#pragma once

#include "content/ui/ui_picture.h"

class GlyphIcons {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
