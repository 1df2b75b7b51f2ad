// Full-screen backdrops: the menu's bowling alley at night (bg/menu, 720 x 1280: lanes
// running to lit pin decks under a neon-trimmed hood, ceiling spots and their beams) and a
// plain white square (bg/dim) that the UI tints for the dimming layer behind a popup.
#pragma once

#include "content/ui/ui_picture.h"

class BackdropArt {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
