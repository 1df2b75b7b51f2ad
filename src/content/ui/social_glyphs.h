// White glyph icons for tinting: the player, the games service and sharing (profile, shop,
// trophy, leaderboard, share, video, review, community, globe, sign-in, invites).
// Same 100-unit box and bold pen as the control glyphs.
#pragma once

#include "content/ui/ui_picture.h"

class SocialGlyphs {
 public:
  static void addTo(UiPictureCatalogue& catalogue);
};
