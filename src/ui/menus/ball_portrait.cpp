/*
 * Draws a lit, turning ball on the CPU. prepare() works out, for each pixel, its place on the
 * texture, its light and its edge coverage; paint() then only shifts the horizontal texture
 * coordinate by the current angle and combines the stored values. setup() has to run first because
 * it creates the buffers paint() reads, while update() advances the angle each frame and repaints
 * at a lower rate.
 */
#include "ui/menus/ball_portrait.h"

#include <algorithm>
#include <cmath>

#include "content/art/ball_art.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace {
constexpr float PI = 3.14159265f;
// The ball leans toward the viewer a little, so its top and finger holes come round.
constexpr float TILT_DEGREES = 18.0f;
const glm::vec3 LIGHT = glm::normalize(glm::vec3(-0.45f, 0.65f, 0.62f));
const glm::vec3 SKY(0.75f, 0.85f, 1.0f);
}  // namespace

void BallPortrait::setup(int ballType, Image* image) {
  // A type outside the known range is pulled to the nearest valid one, so the material look-up
  // gets an index from 0 to COUNT - 1.
  _ballType = std::clamp(ballType, 0, BallArt::COUNT - 1);
  _image = image != nullptr ? image : gameObject().getComponent<Image>();
  prepare();
  paint();
}

void BallPortrait::prepare() {
  const auto material = BallArt::material(_ballType);
  _finish = material->texture;
  _texture = std::make_shared<Texture>(SIZE, SIZE);
  _texture->repeat = false;
  _texture->mipmaps = false;
  _pixels.assign(static_cast<std::size_t>(SIZE) * SIZE, Pixel{});
  const float tilt = TILT_DEGREES * PI / 180.0f;
  // The viewer looks along z, so the vector midway between the light and (0, 0, 1) gives the
  // highlight its peak where the surface normal matches it.
  const glm::vec3 halfway = glm::normalize(LIGHT + glm::vec3(0, 0, 1));
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      Pixel& pixel = _pixels[static_cast<std::size_t>(y) * SIZE + x];
      // Pixel centres map to -1..1: with 128 pixels, x = 0 gives about -0.996 and x = 127 about
      // 0.996. The next line flips y, because rows run downward while the sphere's y points up.
      const float px = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
      const float py = 1.0f - (static_cast<float>(y) + 0.5f) / SIZE * 2.0f;
      const float r = std::sqrt(px * px + py * py);
      // One pixel of soft edge keeps the outline smooth at any size.
      pixel.alpha = std::clamp((1.0f - r) * SIZE * 0.5f + 0.5f, 0.0f, 1.0f);
      if (pixel.alpha <= 0.0f) continue;
      const float rr = std::min(r, 0.999f);
      // Edge pixels can lie slightly outside the unit circle. They are pulled back to radius
      // 0.999, which keeps the square root's argument positive and still gives them a usable
      // normal.
      const glm::vec3 n = r > 0.999f ? glm::vec3(px / r * 0.999f, py / r * 0.999f, std::sqrt(1.0f - rr * rr))
                                     : glm::vec3(px, py, std::sqrt(1.0f - rr * rr));
      // The ball's own frame: the view normal leaned back by the tilt.
      const glm::vec3 d(n.x, n.y * std::cos(tilt) - n.z * std::sin(tilt), n.y * std::sin(tilt) + n.z * std::cos(tilt));
      float u = std::atan2(d.z, d.x) / (2.0f * PI);
      // atan2 gives -0.5..0.5 after the division; negative values move up one turn, so -0.25
      // becomes 0.75.
      if (u < 0) u += 1.0f;
      pixel.u = u;
      // v runs from 0 at the top of the ball to 1 at the bottom. The clamp matters because
      // rounding can push d.y just past 1, where acos has no result.
      pixel.v = std::acos(std::clamp(d.y, -1.0f, 1.0f)) / PI;
      pixel.shade = 0.28f + 0.8f * std::max(0.0f, glm::dot(n, LIGHT));
      const float highlight = material->specular * std::pow(std::max(0.0f, glm::dot(n, halfway)), material->shininess);
      const float rim = material->rim * std::pow(1.0f - std::max(0.0f, n.z), 3.0f);
      pixel.added = glm::vec3(highlight) + SKY * rim + material->emission;
    }
  }
  if (_image != nullptr) {
    _image->sprite = Sprite::whole(_texture, 1.0f);
    _image->preserveAspect = true;
  }
}

void BallPortrait::update() {
  _angle = std::fmod(_angle + TURN_SPEED * Time::unscaledDeltaTime(), 360.0f);
  // Unscaled time keeps the ball turning while the game's time scale is 0. The angle advances
  // every frame, so painting less often does not slow the turn.
  _sincePaint += Time::unscaledDeltaTime();
  if (_sincePaint < 1.0f / PAINTS_PER_SECOND) return;
  _sincePaint = 0;
  paint();
}

void BallPortrait::paint() {
  if (!_texture || !_finish || _finish->width <= 0 || _finish->height <= 0) return;
  const float turn = _angle / 360.0f;
  const int fw = _finish->width, fh = _finish->height;
  std::uint8_t* out = _texture->pixels.data();
  for (const Pixel& pixel : _pixels) {
    if (pixel.alpha <= 0.0f) {
      // Pixels outside the ball are cleared to transparent, and the output pointer must still move
      // on four bytes or the rest of the picture would shift.
      out[0] = out[1] = out[2] = out[3] = 0;
      out += 4;
      continue;
    }
    float u = pixel.u + turn;
    // Dropping the whole part wraps the look-up round the ball: 0.9 + 0.25 = 1.15 reads at 0.15.
    u -= std::floor(u);
    const int tx = std::min(fw - 1, static_cast<int>(u * fw));
    // v can be exactly 1 at the bottom, which would give row fh, one past the last; the minimum
    // holds it at fh - 1.
    const int ty = std::min(fh - 1, static_cast<int>(pixel.v * fh));
    const std::uint8_t* in = &_finish->pixels[(static_cast<std::size_t>(ty) * fw + tx) * 4];
    for (int c = 0; c < 3; ++c) {
      const float value = in[c] / 255.0f * pixel.shade + pixel.added[c];
      out[c] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    out[3] = static_cast<std::uint8_t>(pixel.alpha * 255.0f + 0.5f);
    out += 4;
  }
  // The whole picture changed: the renderer uploads it again.
  _texture->dirtySince = _texture->revision + 1;
  _texture->dirtyTop = 0;
  _texture->dirtyBottom = SIZE;
  // Raised after the marks are set, so the new revision equals the dirtySince written above.
  ++_texture->revision;
}
