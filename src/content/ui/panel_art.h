// Nine-slice pictures for cards, buttons, bars, frames and badges, drawn white to light
// grey so the UI tints them. Each is drawn at its smallest size with its corners inside
// the borders, so it stretches to any size without bending a corner or its shadow.
#pragma once

#include "content/ui/ui_picture.h"

class PanelArt {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
