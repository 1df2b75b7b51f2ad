// Light effects laid over other art, white for tinting: fx/glow, a soft round glow behind a
// reward, a star or a selected button (128 x 128); fx/shine, a slanted streak of light that
// sweeps across a button or a card (128 x 128, clear at its edges so it can slide out).
#pragma once

#include "content/ui/ui_picture.h"

class EffectArt {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
