/*
 * Draws any catalogued UI picture into a texture at a requested scale and returns it as a
 * nine-slice sprite. One map from full name to size, borders and drawing code is filled once by
 * the art classes, and the listing, lookup and drawing methods all read it. Requests through the
 * sprite library reach the cached maker first, which comes back to make() when it has no usable
 * stored copy. registerAll() has to run before the library can pass requests on.
 */
#include "content/ui/ui_art.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/backdrop_art.h"
#include "content/ui/colour_icons.h"
#include "content/ui/effect_art.h"
#include "content/ui/emblem_art.h"
#include "content/ui/flag_art.h"
#include "content/ui/glyph_icons.h"
#include "content/ui/item_icons.h"
#include "content/ui/panel_art.h"
#include "content/ui/social_glyphs.h"
#include "content/ui/ui_art_cache.h"
#include "platform/ui/sprite_library.h"

namespace {

// registerAll() works from this list and does not look at the catalogue, so a new family needs an
// entry here as well as its pictures.
constexpr const char* FAMILIES[] = {"icon", "panel", "button", "bar", "frame", "badge", "bg", "fx", "logo", "flag"};

}  // namespace

// Built on the first call and kept until the program ends; a function-local static is initialised
// once even if several threads arrive together.
const UiPictureCatalogue& UiArt::catalogue() {
  static const UiPictureCatalogue pictures = [] {
    UiPictureCatalogue all;
    GlyphIcons::addTo(all);
    SocialGlyphs::addTo(all);
    ColourIcons::addTo(all);
    ItemIcons::addTo(all);
    PanelArt::addTo(all);
    BackdropArt::addTo(all);
    EmblemArt::addTo(all);
    EffectArt::addTo(all);
    FlagArt::addTo(all);
    return all;
  }();
  return pictures;
}

void UiArt::registerAll() {
  // Through the cache: a later start-up reads the pictures back instead of drawing them.
  for (const char* family : FAMILIES) SpriteLibrary::instance().registerMaker(family, &UiArtCache::make);
}

std::vector<std::string> UiArt::names() {
  std::vector<std::string> all;
  for (const auto& [name, picture] : catalogue()) all.push_back(name);
  return all;
}

bool UiArt::has(const std::string& name) { return catalogue().count(name) != 0; }

glm::vec2 UiArt::nominalSize(const std::string& name) {
  auto found = catalogue().find(name);
  return found == catalogue().end() ? glm::vec2(0.0f) : found->second.size;
}

Sprite UiArt::make(const std::string& name, float pixelsPerUnit) {
  auto found = catalogue().find(name);
  if (found == catalogue().end()) return {};
  const UiPicture& picture = found->second;
  // A wild scale (a broken window size) must not ask for a giant or an empty texture.
  const float largest = std::max(picture.size.x, picture.size.y);
  float scale = std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0f;
  // Dividing by the longer side limits both: the 720 x 1280 backdrop stops at 4096 / 1280 = 3.2
  // pixels per unit, which gives 2304 x 4096.
  scale = std::clamp(scale, MIN_PIXELS_PER_UNIT, static_cast<float>(MAX_TEXTURE_SIZE) / largest);
  const int width = std::max(1, static_cast<int>(std::lround(picture.size.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.size.y * scale)));
  // Worked out again per axis from the rounded size, so the drawing fills the texture exactly: 150
  // x 100 units at 0.33 become 50 x 33 pixels, hence 0.3333 across and 0.33 down.
  const glm::vec2 pixelsPer(static_cast<float>(width) / picture.size.x, static_cast<float>(height) / picture.size.y);

  VectorCanvas canvas(width, height);
  canvas.setTransform(Affine::scale(pixelsPer.x, pixelsPer.y));
  picture.draw(canvas);

  Sprite sprite = Sprite::whole(std::make_shared<const Texture>(canvas.toTexture()), scale);
  // Borders in whole pixels, always leaving at least one pixel of middle to stretch.
  auto toPixels = [](float units, float per, int limit) {
    return static_cast<float>(std::clamp(static_cast<int>(std::lround(units * per)), 0, limit));
  };
  const float left = toPixels(picture.border.x, pixelsPer.x, width - 1);
  // The left border is served first: with 10 pixels of width and 8 wanted on both sides, left gets
  // 8 and right at most 10 - 1 - 8 = 1.
  const float right = toPixels(picture.border.z, pixelsPer.x, std::max(0, width - 1 - static_cast<int>(left)));
  const float top = toPixels(picture.border.w, pixelsPer.y, height - 1);
  const float bottom = toPixels(picture.border.y, pixelsPer.y, std::max(0, height - 1 - static_cast<int>(top)));
  sprite.border = {left, bottom, right, top};
  return sprite;
}
