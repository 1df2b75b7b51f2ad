// Full-colour icons shown untinted: the currencies (a gold casino chip, a cut diamond),
// stars, the ball and pin, the daily gift, versus, the hundred-pin mode and the "new"
// burst. Each has a thin dark rim and a soft shadow so it reads on light and dark ground.
#pragma once

#include "content/ui/ui_picture.h"

class ColourIcons {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
