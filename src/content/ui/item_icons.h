// The five single-ball items as collectible tokens: a rounded tile in the item's colour
// with its picture on it (size-up, no-gutter, bonus pin, twin ball, ghost ball).
#pragma once

#include "content/ui/ui_picture.h"

class ItemIcons {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
