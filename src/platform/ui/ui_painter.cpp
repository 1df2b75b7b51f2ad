/*
 * Each drawing call converts canvas rectangles (y up) to window pixels (y down), picks a texture
 * with bind() and appends quads or a fan to the draw list. bind() has to come first, as it sets
 * the texture and clip for what follows and returns the uv rectangle to map into. Clip, alpha and
 * tint sit on stacks that the caller pushes and pops in matching pairs. Fills, sprites, slices,
 * text and the ring all end in pixelQuad(), which applies tint and alpha; radial() applies them
 * itself because it emits a fan.
 */
#include "platform/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_atlas.h"

namespace {

std::shared_ptr<const Texture> whiteTexture() {
  // Built on the first call and then shared, so a painter made every frame does not create a new
  // texture each time.
  static const std::shared_ptr<const Texture> white = [] {
    auto texture = std::make_shared<Texture>(4, 4);
    texture->repeat = false;
    texture->mipmaps = false;
    return std::shared_ptr<const Texture>(std::move(texture));
  }();
  return white;
}

}  // namespace

UiPainter::UiPainter(UiDrawList& list, UiAtlas* atlas, float canvasHeight, float pixelsPerUnit)
    : _list(list), _atlas(atlas), _canvasHeight(canvasHeight), _pixelsPerUnit(pixelsPerUnit), _white(whiteTexture()) {}

// Intersecting with the current top means a nested clip can only shrink the visible area, never
// reach outside its parent's.
void UiPainter::pushClip(const UiRect& canvasRect) { _clipCanvas.push(_clipCanvas.back().intersect(canvasRect)); }

void UiPainter::popClip() { _clipCanvas.pop(); }

glm::vec4 UiPainter::pixelClip() const {
  // All zeros stands for "no clip", which is why an empty clip below needs a different, non-zero
  // rectangle.
  if (!clipped()) return {0, 0, 0, 0};
  const UiRect& r = _clipCanvas.back();
  // The corner with the largest canvas y becomes the top left, because pixels count downwards.
  const Vector2 topLeft = toPixels({r.x, r.y + r.height});
  // A clip of no area still clips everything: one pixel outside the window.
  const float w = std::max(r.width * _pixelsPerUnit, 0.0f), h = std::max(r.height * _pixelsPerUnit, 0.0f);
  if (w < 0.5f || h < 0.5f) return {-10, -10, 1, 1};
  return {std::floor(topLeft.x), std::floor(topLeft.y), std::ceil(w), std::ceil(h)};
}

glm::vec4 UiPainter::bind(const std::shared_ptr<const Texture>& texture) {
  // A null texture falls back to the white one, so the lookups below always have a picture.
  const std::shared_ptr<const Texture>& source = texture ? texture : _white;
  if (_atlas != nullptr) {
    if (auto entry = _atlas->find(source)) {
      _list.use(entry->page, pixelClip());
      return entry->uv;
    }
  }
  // Not in the atlas: the texture is used by itself, so its uv rectangle is the full 0 to 1.
  _list.use(source, pixelClip());
  return {0, 0, 1, 1};
}

// Expects bind() to have run for this quad's texture. Colour is multiplied by the tint, its alpha
// also by the group alpha; a quad that is nearly invisible, empty or inverted adds nothing to the
// list.
void UiPainter::pixelQuad(float x0, float y0, float x1, float y1, glm::vec4 uv, const glm::vec4& color) {
  glm::vec4 c = color * _tint.back();
  c.a *= alpha();
  if (c.a <= 0.002f || x1 <= x0 || y1 <= y0) return;
  _list.quad(x0, y0, x1, y1, uv.x, uv.y, uv.z, uv.w, UiDrawList::pack(c));
}

void UiPainter::fill(const UiRect& rect, const glm::vec4& color) {
  // With the white picture at u 0.2 to 0.4 on its page, both u values below become 0.3, so the
  // whole quad samples a single point.
  const glm::vec4 whole = bind(_white);
  // The middle of the white picture, away from its padded edges.
  const glm::vec4 uv{glm::mix(whole.x, whole.z, 0.5f), glm::mix(whole.y, whole.w, 0.5f), glm::mix(whole.x, whole.z, 0.5f),
                     glm::mix(whole.y, whole.w, 0.5f)};
  const Vector2 a = toPixels({rect.x, rect.y + rect.height}), b = toPixels({rect.x + rect.width, rect.y});
  pixelQuad(a.x, a.y, b.x, b.y, uv, color);
}

void UiPainter::sprite(const Sprite& sprite, const UiRect& rect, const glm::vec4& color, glm::vec4 part) {
  if (!sprite.valid()) {
    fill(rect, color);
    return;
  }
  const glm::vec4 whole = bind(sprite.texture);
  const float tw = static_cast<float>(sprite.texture->width), th = static_cast<float>(sprite.texture->height);
  // The sprite's rectangle within its texture, then the part asked for, then the atlas.
  const float su0 = sprite.rect.x / tw, sv0 = sprite.rect.y / th;
  const float su1 = (sprite.rect.x + sprite.rect.z) / tw, sv1 = (sprite.rect.y + sprite.rect.w) / th;
  // Two nested mixes: a sprite at x 50, 100 wide, in a 200 wide texture spans 0.25 to 0.75, so u =
  // 0.5 gives 0.5; if the texture fills the left half of an atlas page, that becomes 0.25.
  auto mapU = [&](float u) { return glm::mix(whole.x, whole.z, glm::mix(su0, su1, u)); };
  auto mapV = [&](float v) { return glm::mix(whole.y, whole.w, glm::mix(sv0, sv1, v)); };
  const Vector2 a = toPixels({rect.x, rect.y + rect.height}), b = toPixels({rect.x + rect.width, rect.y});
  pixelQuad(a.x, a.y, b.x, b.y, {mapU(part.x), mapV(part.y), mapU(part.z), mapV(part.w)}, color);
}

// Cuts the rectangle into three columns and three rows and draws each cell with sprite(), passing
// the matching part of the picture. Without a usable border it is one stretched sprite.
void UiPainter::sliced(const Sprite& sprite, const UiRect& rect, const glm::vec4& color, float borderScale) {
  if (!sprite.valid() || !sprite.sliced()) {
    this->sprite(sprite, rect, color);
    return;
  }
  // Borders in canvas units, shrunk together when the rectangle is smaller than both.
  const float unit = borderScale / std::max(sprite.pixelsPerUnit, 1e-3f);
  // The border's x, y, z, w are left, bottom, right, top.
  float left = sprite.border.x * unit, bottom = sprite.border.y * unit;
  float right = sprite.border.z * unit, top = sprite.border.w * unit;
  // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5. They then meet
  // exactly, and the empty middle column is skipped in the loop.
  if (left + right > rect.width && left + right > 0) {
    const float k = rect.width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > rect.height && top + bottom > 0) {
    const float k = rect.height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float ys[4] = {rect.y + rect.height, rect.y + rect.height - top, rect.y + bottom, rect.y};  // top to bottom
  // These are fractions of the sprite's own rectangle, untouched by the shrinking above, so a
  // squeezed corner still shows its whole picture. vs runs from the top to match ys, hence the top
  // border (w) first.
  const float us[4] = {0, sprite.border.x / sprite.rect.z, 1 - sprite.border.z / sprite.rect.z, 1};
  const float vs[4] = {0, sprite.border.w / sprite.rect.w, 1 - sprite.border.y / sprite.rect.w, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const UiRect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      this->sprite(sprite, cell, color, {us[col], vs[row], us[col + 1], vs[row + 1]});
    }
  }
}

void UiPainter::radial(const Sprite& sprite, const UiRect& rect, const glm::vec4& color, float startAngle, float sweep) {
  if (sweep <= 0.0f) return;
  glm::vec4 whole{0, 0, 1, 1}, part{0, 0, 1, 1};
  if (sprite.valid()) {
    whole = bind(sprite.texture);
    const float tw = static_cast<float>(sprite.texture->width), th = static_cast<float>(sprite.texture->height);
    part = {sprite.rect.x / tw, sprite.rect.y / th, (sprite.rect.x + sprite.rect.z) / tw, (sprite.rect.y + sprite.rect.w) / th};
  } else {
    whole = bind(_white);
    // A single point in the middle of the white picture, so each vertex samples the same spot, as
    // in fill().
    part = {0.5f, 0.5f, 0.5f, 0.5f};
  }
  glm::vec4 c = color * _tint.back();
  c.a *= alpha();
  const std::uint32_t packed = UiDrawList::pack(c);
  auto vertexAt = [&](float fx, float fy) {  // fx, fy: 0..1 across the rectangle from its top left
    const Vector2 p = toPixels({rect.x + fx * rect.width, rect.y + (1 - fy) * rect.height});
    const float u = glm::mix(whole.x, whole.z, glm::mix(part.x, part.z, fx));
    const float v = glm::mix(whole.y, whole.w, glm::mix(part.y, part.w, fy));
    return UiVertex{p.x, p.y, u, v, packed};
  };
  auto edgeAt = [&](float degrees) {  // where a ray from the centre leaves the rectangle
    const float angle = glm::radians(degrees);
    const float dx = std::sin(angle), dy = -std::cos(angle);  // 0 degrees points up, clockwise on screen
    // Stretches the ray until its longer component is 0.5, the distance from centre to side. At 45
    // degrees both are about 0.707, so reach is 0.707 and the point is (1, 0), the top right
    // corner.
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return vertexAt(0.5f + dx * reach, 0.5f + dy * reach);
  };
  // The filled part's outline runs from the start point through every corner it passes
  // (at 45 + 90k degrees) to the end point along straight edges, so a fan from the
  // centre over those points covers it exactly, corners included.
  const float clamped = std::min(sweep, 360.0f);
  // A sweep over 360 is cut to one full turn, so the fan never overlaps itself.
  const float end = startAngle + clamped;
  std::vector<UiVertex> points{vertexAt(0.5f, 0.5f), edgeAt(startAngle)};
  // Starts at the first corner strictly after startAngle, so no point repeats: 0 gives 45, and 45
  // gives 135. From 0 over 90 degrees only the corner at 45 lies between the ends.
  for (float corner = 45.0f + 90.0f * (std::floor((startAngle - 45.0f) / 90.0f) + 1.0f); corner < end; corner += 90.0f) {
    points.push_back(edgeAt(corner));
  }
  points.push_back(edgeAt(end));
  _list.fan(points);
}

// Works in window pixels, so a positive shadow.y moves the shadow down. `texture` must not be
// null, as its size is read at once.
void UiPainter::textQuads(const std::shared_ptr<const Texture>& texture, float x, float y, const glm::vec4& color,
                          const std::shared_ptr<const Texture>& outline, float outlineRadius,
                          const glm::vec4& outlineColor, Vector2 shadow, const glm::vec4& shadowColor) {
  const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
  // Back to front: the shadow, the outline, the text.
  if (shadow.x != 0 || shadow.y != 0) {
    glm::vec4 c = shadowColor;
    // Shadow and outline take on the text's alpha, so fading the text fades them with it.
    c.a *= color.a;
    const glm::vec4 uv = bind(texture);
    pixelQuad(x + shadow.x, y + shadow.y, x + shadow.x + w, y + shadow.y + h, uv, c);
  }
  if (outline != nullptr) {
    glm::vec4 c = outlineColor;
    c.a *= color.a;
    const glm::vec4 uv = bind(outline);
    const float r = outlineRadius;
    // Moved up and left by the radius so that the grown picture stays centred on the text.
    pixelQuad(x - r, y - r, x - r + static_cast<float>(outline->width), y - r + static_cast<float>(outline->height), uv, c);
  }
  // Bound again, because the outline may have switched the list to another texture.
  const glm::vec4 uv = bind(texture);
  pixelQuad(x, y, x + w, y + h, uv, color);
}

// The top and bottom strips include the corners and the sides stop short of them, so a translucent
// colour is never laid twice. Around a 100 by 40 rectangle with width 6, the strips are 112 by 6
// and the sides 6 by 40.
void UiPainter::ring(const UiRect& rect, const glm::vec4& color, float width) {
  const float w = width;
  fill({rect.x - w, rect.y + rect.height, rect.width + 2 * w, w}, color);  // top
  fill({rect.x - w, rect.y - w, rect.width + 2 * w, w}, color);            // bottom
  fill({rect.x - w, rect.y, w, rect.height}, color);                       // left
  fill({rect.x + rect.width, rect.y, w, rect.height}, color);              // right
}
