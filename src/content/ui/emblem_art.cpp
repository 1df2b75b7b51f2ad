/*
 * Paints the emblem on a 360 x 240 canvas in layers from back to front: a glowing disc with rays,
 * a swoosh, three leaning pins, the ball with its speed lines, and sparkles. Later layers cover
 * earlier ones, so the order of calls in drawEmblem decides what overlaps what. Positions are
 * fixed canvas coordinates, so moving the ball or pins means checking the layers around them.
 */
#include "content/ui/emblem_art.h"

#include "content/ui/shape_kit.h"
#include "content/ui/ui_theme.h"

namespace {

using UiTheme::rgb;

constexpr glm::vec2 SIZE{360, 240};
constexpr glm::vec2 BALL_CENTRE{138, 150};
constexpr float BALL_RADIUS = 70.0f;

/// A pin standing on `base`, leaning `degrees` (positive leans right).
struct Pin {
  // The foot of the pin, which is also the pivot of its lean, so changing the angle leaves the
  // foot where it stands.
  glm::vec2 base;
  float height;
  float degrees;
};
// Back to front: the pins the ball has just hit start to fall away from it.
constexpr Pin PINS[] = {{{280, 208}, 152, 18}, {{198, 200}, 164, -8}, {{244, 216}, 184, 8}};

void drawBurst(VectorCanvas& canvas) {
  const glm::vec2 c(186, 122);
  canvas.fill(Path().addCircle(c, 118), Paint::radial(c, 118, {{0.0f, rgb(130, 90, 255, 0.85f)},
                                                              {0.55f, rgb(90, 50, 220, 0.45f)},
                                                              {1.0f, rgb(60, 30, 180, 0.0f)}}));
  // Rays turning out from behind the ball and pins.
  canvas.save();
  // The wedges run to 130 from the centre and end flat; the clip trims them to a circle inside the
  // 118 disc.
  canvas.clip(Path().addCircle(c, 112));
  for (int i = 0; i < 12; ++i) {
    canvas.save();
    // Twelve turns of 30 degrees fill the circle. Each wedge is about 12 degrees wide, which
    // leaves gaps between the rays.
    canvas.concat(Affine::rotate(30.0f * static_cast<float>(i), c));
    canvas.fill(ShapeKit::polygon({c, c + glm::vec2(130, -14), c + glm::vec2(130, 14)}),
                Paint::radial(c, 120, {{0.0f, rgb(255, 255, 255, 0.0f)}, {0.4f, rgb(255, 255, 255, 0.16f)},
                                       {1.0f, rgb(255, 255, 255, 0.0f)}}));
    canvas.restore();
  }
  canvas.restore();
}

Path swooshPath() { return Path().ellipseArc({182, 160}, 168, 62, 24, 168); }

void drawSwoosh(VectorCanvas& canvas) {
  const Path swoosh = swooshPath();
  // The same path is stroked dark at 24 and then coloured at 16, which leaves a dark rim of 4 on
  // either side.
  canvas.stroke(swoosh, 24, Paint::solid(rgb(40, 16, 70, 0.9f)));
  canvas.stroke(swoosh, 16, Paint::linear({14, 0}, {350, 0}, {{0.0f, rgb(255, 120, 30)},
                                                             {0.5f, rgb(255, 196, 50)},
                                                             {1.0f, rgb(255, 120, 30)}}));
  canvas.stroke(Path().ellipseArc({182, 156}, 168, 62, 40, 150), 4, Paint::solid(rgb(255, 250, 210, 0.7f)));
}

void drawPins(VectorCanvas& canvas) {
  for (const Pin& pin : PINS) {
    canvas.save();
    canvas.concat(Affine::rotate(pin.degrees, pin.base));
    ShapeKit::dropShadow(canvas, ShapeKit::pinOutline(pin.base, pin.height), 5.0f, 3.0f);
    ShapeKit::drawPin(canvas, pin.base, pin.height, 3.0f);
    canvas.restore();
  }
}

void drawBall(VectorCanvas& canvas) {
  // Speed lines behind the ball.
  for (int i = 0; i < 3; ++i) {
    const float y = BALL_CENTRE.y - 34.0f + 34.0f * static_cast<float>(i);
    // The middle streak starts at 14 and the outer two at 26, so the middle one is longest.
    const float from = 14.0f + 12.0f * static_cast<float>(i == 1 ? 0 : 1);
    // Streaks end 40 left of the ball's centre, inside its radius of 70, so the ball painted
    // afterwards hides their ends.
    const Path streak = ShapeKit::polyline({{from, y}, {BALL_CENTRE.x - 40.0f, y}});
    canvas.stroke(streak, 13, Paint::linear({from, 0}, {BALL_CENTRE.x - 40.0f, 0},
                                            {{0.0f, rgb(40, 16, 70, 0.0f)}, {1.0f, rgb(40, 16, 70, 0.9f)}}));
    canvas.stroke(streak, 7, Paint::linear({from, 0}, {BALL_CENTRE.x - 40.0f, 0},
                                           {{0.0f, rgb(255, 255, 255, 0.0f)}, {1.0f, rgb(200, 236, 255, 1.0f)}}));
  }
  ShapeKit::dropShadow(canvas, Path().addCircle(BALL_CENTRE, BALL_RADIUS + 3), 6.0f, 4.0f);
  ShapeKit::drawBall(canvas, BALL_CENTRE, BALL_RADIUS, rgb(120, 200, 255), rgb(36, 22, 150), true, 4.0f);
}

void drawSparkles(VectorCanvas& canvas) {
  const std::pair<glm::vec2, float> sparkles[] = {{{322, 54}, 16}, {{60, 58}, 12}, {{340, 148}, 9}, {{98, 36}, 7}};
  for (const auto& [at, size] : sparkles) {
    const Path sparkle = ShapeKit::star(at, size, size * 0.24f, 4);
    canvas.shadow(sparkle, 4, {0, 0}, rgb(255, 220, 120, 0.9f));
    canvas.fill(sparkle, Paint::solid(rgb(255, 252, 230)));
  }
}

void drawEmblem(VectorCanvas& canvas) {
  drawBurst(canvas);
  drawSwoosh(canvas);
  drawPins(canvas);
  drawBall(canvas);
  drawSparkles(canvas);
}

}  // namespace

void EmblemArt::addTo(UiPictureCatalogue& catalogue) { catalogue["logo/emblem"] = {SIZE, {0, 0, 0, 0}, drawEmblem}; }
