// The game's emblem for the title screen and the menu header (logo/emblem, 360 x 240): a
// glossy ball bursting into a fan of pins over a glowing disc, with a swoosh beneath and
// sparkles. No lettering, so it serves every language; the title is drawn as text beside it.
#pragma once

#include "content/ui/ui_picture.h"

class EmblemArt {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
