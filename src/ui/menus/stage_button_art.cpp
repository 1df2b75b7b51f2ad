/*
 * Composes the stage buttons' pictures in memory. make turns a name into a Look through lookOf,
 * clears a texture of the requested scale and has draw lay the parts on it from back to front:
 * face, glyph, small lock, stars. draw gets each part from UiArt, samples it between pixels and
 * blends it over what is already there. registerAll makes all this reachable through SpriteLibrary
 * under "stage".
 */
#include "ui/menus/stage_button_art.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/ui_art.h"
#include "content/ui/ui_theme.h"
#include "platform/ui/sprite_library.h"

namespace StageButtonArt {

namespace {

// The recipe for one picture. A null glyph means no icon; smallLock adds a lock over the glyph's
// lower right corner and has no effect without a glyph.
struct Look {
  glm::vec4 face;
  int stars;      ///< filled stars, -1 for none drawn
  const char* glyph;
  bool smallLock;
};

bool lookOf(const std::string& name, Look& look) {
  const glm::vec4 bonus = UiTheme::rgb(142, 92, 240);
  if (name == "stage/lock") look = {UiTheme::DISABLED, -1, "icon/lock", false};
  else if (name == "stage/bonus") look = {bonus, -1, "icon/gift", false};
  else if (name == "stage/bonus_lock") look = {UiTheme::DISABLED, -1, "icon/gift", true};
  else if (name.rfind("stage/open_", 0) == 0 && name.size() == 12 && name[11] >= '0' && name[11] <= '4') {
    // The prefix has 11 characters, so index 11 is the grade digit. The length check rejects
    // "stage/open_10" and the range check "stage/open_5".
    const int grade = name[11] - '0';
    // Grade 0 has the accent face and no filled star, grades 1 to 3 the primary face and as many
    // stars, and grade 4 the gold face with the stars held at three.
    look = {grade == 4 ? UiTheme::GOLD : (grade == 0 ? UiTheme::ACCENT : UiTheme::PRIMARY), std::min(grade, 3), nullptr, false};
  } else {
    return false;
  }
  return true;
}

glm::vec4 sample(const Sprite& sprite, float u, float v) {
  const Texture& t = *sprite.texture;
  // Scaled by width minus one, so u = 1 lands on the last pixel of the sprite: offset 63 in a rect
  // 64 wide.
  const float x = sprite.rect.x + std::clamp(u, 0.0f, 1.0f) * (sprite.rect.z - 1.0f);
  const float y = sprite.rect.y + std::clamp(v, 0.0f, 1.0f) * (sprite.rect.w - 1.0f);
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  // On the texture's last column or row the neighbour would lie outside it, so the edge pixel is
  // used twice.
  const int x1 = std::min(x0 + 1, t.width - 1), y1 = std::min(y0 + 1, t.height - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // Premultiplied, so transparent edges do not bleed dark.
  auto at = [&t](int px, int py) {
    glm::vec4 c = t.get(px, py);
    return glm::vec4(glm::vec3(c) * c.a, c.a);
  };
  return glm::mix(glm::mix(at(x0, y0), at(x1, y0), fx), glm::mix(at(x0, y1), at(x1, y1), fx), fy);
}

/// Draws picture `name` tinted by `tint` into the box (x, y, w, h) of `target`, pixels from the top left.
void draw(Texture& target, const std::string& name, glm::vec4 box, glm::vec4 tint) {
  const glm::vec2 nominal = UiArt::nominalSize(name);
  if (nominal.x <= 0 || box.z < 1 || box.w < 1) return;
  // The art is requested at the scale it will be drawn: a picture 64 units wide in a box of 128
  // pixels is made at 2 pixels per unit.
  const Sprite sprite = UiArt::make(name, box.z / nominal.x);
  if (!sprite.valid()) return;
  const int left = static_cast<int>(std::floor(box.x)), top = static_cast<int>(std::floor(box.y));
  const int right = std::min(target.width, static_cast<int>(std::ceil(box.x + box.z)));
  const int bottom = std::min(target.height, static_cast<int>(std::ceil(box.y + box.w)));
  for (int y = std::max(0, top); y < bottom; ++y) {
    for (int x = std::max(0, left); x < right; ++x) {
      // The half samples at the pixel's centre: in a box starting at 10 and 40 wide, pixel 10
      // reads u = 0.5 / 40 = 0.0125.
      const glm::vec4 s = sample(sprite, (static_cast<float>(x) + 0.5f - box.x) / box.z, (static_cast<float>(y) + 0.5f - box.y) / box.w);
      const glm::vec4 src(glm::vec3(s) * glm::vec3(tint), s.a * tint.a);
      if (src.a <= 0.0f) continue;
      const glm::vec4 dst = target.get(x, y);
      // Coverage of one layer over another: 0.5 over 0.5 gives 0.75.
      const float alpha = src.a + dst.a * (1.0f - src.a);
      // The texture stores colour not multiplied by alpha, so the old pixel is weighted by its
      // alpha here and the sum divided by the combined one.
      const glm::vec3 colour = (glm::vec3(src) + glm::vec3(dst) * dst.a * (1.0f - src.a)) / std::max(alpha, 1e-4f);
      target.set(x, y, glm::vec4(colour, alpha));
    }
  }
}

}  // namespace

Sprite make(const std::string& name, float pixelsPerUnit) {
  Look look{};
  if (!lookOf(name, look)) return {};
  // A NaN would pass through the clamp, hence the finite check. The limits keep the texture
  // between 30 x 36 and 960 x 1152 pixels.
  const float ppu = std::clamp(std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 1.0f, 0.25f, 8.0f);
  auto texture = std::make_shared<Texture>(static_cast<int>(std::lround(WIDTH * ppu)), static_cast<int>(std::lround(HEIGHT * ppu)));
  std::fill(texture->pixels.begin(), texture->pixels.end(), 0);
  texture->repeat = false;
  texture->mipmaps = false;
  const float W = static_cast<float>(texture->width);
  // Drawn on a 140-unit design grid, whatever size the picture is.
  const float unit = W / 140.0f;
  draw(*texture, "button/circle", {0, 0, W, 148 * unit}, look.face);
  if (look.glyph != nullptr) {
    const bool colourIcon = std::string(look.glyph) == "icon/gift";
    const glm::vec4 tint = colourIcon && look.smallLock ? glm::vec4(1, 1, 1, 0.55f) : glm::vec4(1);
    draw(*texture, look.glyph, {34 * unit, 30 * unit, 72 * unit, 72 * unit}, tint);
    if (look.smallLock) draw(*texture, "icon/lock", {84 * unit, 74 * unit, 44 * unit, 44 * unit}, UiTheme::TEXT);
  }
  // With stars at -1 the loop never runs, so not even empty stars appear; 0 draws three empty
  // ones.
  for (int i = 0; look.stars >= 0 && i < 3; ++i) {
    // The middle star sits lower, so the three follow the face's round edge.
    const float y = (i == 1 ? 124.0f : 112.0f) * unit;
    draw(*texture, i < look.stars ? "icon/star" : "icon/star_empty", {(10.0f + 42.0f * static_cast<float>(i)) * unit, y, 40 * unit, 40 * unit},
         glm::vec4(1));
  }
  // The scale is taken from the rounded width, not from ppu: 1.01 gives 121 pixels, which is 121 /
  // 120 per unit.
  return Sprite::whole(texture, W / WIDTH);
}

void registerAll() {
  if (!SpriteLibrary::instance().hasMaker("stage")) SpriteLibrary::instance().registerMaker("stage", &make);
}

}  // namespace StageButtonArt
