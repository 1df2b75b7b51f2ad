/*
 * Builds coloured item tokens in a 100 x 100 box and registers their drawing functions under
 * "icon/item_..." names. Each function first calls drawTile for the shadow and background, then
 * paints its own picture over it, so later calls cover earlier ones. Clips are wrapped in save and
 * restore to keep them from cutting off what follows. Dark outlines are stroked before the fill,
 * which hides their inner half.
 */
#include "content/ui/item_icons.h"

#include <cmath>

#include "content/ui/shape_kit.h"
#include "content/ui/ui_theme.h"

namespace {

using UiTheme::rgb;
const Paint WHITE = Paint::solid({1, 1, 1, 1});
// Shared by the size-up ball, the no-gutter ball and the front twin, so the player's eye meets the
// same blue ball on those tokens.
const glm::vec4 BALL_LIGHT = rgb(130, 160, 255);
const glm::vec4 BALL_DARK = rgb(28, 26, 120);

Path tileShape() { return Path().addRoundedRect({6, 6}, {88, 88}, 22); }

/// The token every item stands on: a tile with a glossy top and a darker lower rim.
void drawTile(VectorCanvas& canvas, const glm::vec4& light, const glm::vec4& dark) {
  const Path tile = tileShape();
  ShapeKit::dropShadow(canvas, tile, 3.0f, 3.0f);
  // The dark plate sticks out 2 units round the tile. Its radius 24, the tile's 22 and the inner
  // line's 19 share one corner centre, 28 units in from the box edge (4 + 24, 6 + 22, 9 + 19), so
  // the rims keep an even width round the corners.
  canvas.fill(Path().addRoundedRect({4, 4}, {92, 92}, 24), Paint::solid(rgb(28, 20, 60)));
  canvas.fill(tile, Paint::linear({0, 6}, {0, 94}, {{0.0f, light}, {1.0f, dark}}));
  canvas.save();
  // The gloss ellipse spans x from -6 to 106 and rises above the tile; without the clip it would
  // spill over the rim and shadow.
  canvas.clip(tile);
  canvas.fill(Path().addEllipse({50, 8}, 56, 34), Paint::solid({1, 1, 1, 0.16f}));
  canvas.restore();
  canvas.stroke(Path().addRoundedRect({9, 9}, {82, 82}, 19), 2, Paint::solid({1, 1, 1, 0.25f}));
}

// A triangle `size` deep and 1.5 times `size` wide at its base. `direction` may have any length,
// because it is normalized, but must not be zero.
Path arrowHead(const glm::vec2& tip, const glm::vec2& direction, float size) {
  const glm::vec2 d = glm::normalize(direction), side(-d.y, d.x);
  return ShapeKit::polygon({tip, tip - d * size + side * size * 0.75f, tip - d * size - side * size * 0.75f});
}

void drawSizeUp(VectorCanvas& canvas) {
  drawTile(canvas, rgb(255, 176, 60), rgb(232, 96, 16));
  ShapeKit::drawBall(canvas, {50, 52}, 25, BALL_LIGHT, BALL_DARK, true, 2.0f);
  // Arrows out of the corners: bigger.
  const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const glm::vec2& k : corners) {
    // For the lower right corner k = (1, 1) the tip is at (84, 85). The head is 13 deep, so its
    // base stays about 35 units from the centre and clear of the ball, whose radius is 25.
    const glm::vec2 tip = glm::vec2(50, 51) + k * 34.0f;
    const Path head = arrowHead(tip, k, 13);
    canvas.stroke(head, 4, Paint::solid(rgb(120, 40, 0)));
    canvas.fill(head, WHITE);
    canvas.stroke(head, 2, WHITE);
  }
}

void drawNoGutter(VectorCanvas& canvas) {
  drawTile(canvas, rgb(96, 222, 120), rgb(20, 150, 70));
  // A lane in perspective with yellow bumpers along both gutters, running off the tile.
  canvas.save();
  // Lane and rails run down to y = 100 while the tile ends at 94, so the tile cuts them off.
  canvas.clip(tileShape());
  const Path lane = ShapeKit::polygon({{40, 16}, {60, 16}, {84, 100}, {16, 100}});
  canvas.fill(lane, Paint::linear({0, 16}, {0, 100}, {{0.0f, rgb(230, 190, 130)}, {1.0f, rgb(250, 216, 160)}}));
  canvas.save();
  canvas.clip(lane);
  // Five lines divide the lane into six boards. Each joins the same fraction k of the top edge (40
  // to 60) and the bottom edge (16 to 84), which gives the perspective: k = 1/2 is upright at x =
  // 50, k = 1/6 runs from 43.3 to 27.3.
  for (int i = 1; i < 6; ++i) {
    const float k = static_cast<float>(i) / 6.0f;
    canvas.stroke(Path().moveTo({40 + 20 * k, 16}).lineTo({16 + 68 * k, 100}), 1, Paint::solid(rgb(176, 120, 70, 0.6f)));
  }
  // Drops the lane clip but keeps the tile clip, because the rails lie mostly outside the lane.
  canvas.restore();
  for (float side : {-1.0f, 1.0f}) {
    // Mirrored by the sign of `side`. The right rail widens from 60..64 at the top to 81..92 at
    // the bottom, overlapping the lane's edge at 84 so no gap shows.
    const Path rail = ShapeKit::polygon({{50 + side * 10, 16}, {50 + side * 14, 16}, {50 + side * 42, 100},
                                         {50 + side * 31, 100}});
    canvas.stroke(rail, 3, Paint::solid(rgb(120, 70, 0)));
    canvas.fill(rail, Paint::solid(rgb(255, 214, 40)));
  }
  canvas.restore();
  ShapeKit::drawBall(canvas, {50, 68}, 13, BALL_LIGHT, BALL_DARK, false, 1.5f);
}

void drawBonusPin(VectorCanvas& canvas) {
  drawTile(canvas, rgb(190, 120, 255), rgb(110, 40, 200));
  // A golden pin with a plus: one more pin to knock down for points.
  const Path pin = ShapeKit::pinOutline({44, 90}, 76);
  canvas.stroke(pin, 4, Paint::solid(rgb(110, 50, 0)));
  // Runs sideways across 28 units centred on the pin's axis at x = 44, bright on the left and dark
  // on the right, so the pin looks round.
  canvas.fill(pin, Paint::linear({30, 0}, {58, 0}, {{0.0f, rgb(255, 250, 170)},
                                                   {0.5f, rgb(255, 206, 50)},
                                                   {1.0f, rgb(214, 130, 10)}}));
  canvas.save();
  canvas.clip(pin);
  // Takes the same position and size as the outline so that the stripes line up with it; change
  // both calls together.
  canvas.fill(ShapeKit::pinStripes({44, 90}, 76), Paint::solid(rgb(230, 60, 50)));
  canvas.restore();
  // Both bars are centred on (75, 31).
  const Path plus = Path().addRoundedRect({70, 16}, {10, 30}, 3).add(Path().addRoundedRect({60, 26}, {30, 10}, 3));
  canvas.stroke(plus, 4, Paint::solid(rgb(60, 20, 110)));
  canvas.fill(plus, WHITE);
}

void drawTwinBall(VectorCanvas& canvas) {
  drawTile(canvas, rgb(90, 190, 255), rgb(30, 100, 220));
  ShapeKit::drawBall(canvas, {36, 40}, 21, rgb(255, 160, 120), rgb(180, 40, 30), true, 2.0f);
  // Painted second to stand in front: the centres are about 34 units apart and the radii add up to
  // 44, so the balls overlap.
  ShapeKit::drawBall(canvas, {62, 62}, 23, BALL_LIGHT, BALL_DARK, true, 2.0f);
}

void drawGhostBall(VectorCanvas& canvas) {
  drawTile(canvas, rgb(110, 120, 170), rgb(40, 40, 90));
  // Speed trails behind a see-through ball: it slips past what would stop it.
  for (int i = 0; i < 3; ++i) {
    const float y = 38.0f + 12.0f * static_cast<float>(i);
    // Staggers the trails: the outer two start at x = 14, the middle one at 20.
    const float x0 = 14.0f + 6.0f * static_cast<float>(i % 2);
    // The trails end at x = 46, behind the ball's left edge at 33, and are drawn first so that
    // they show through it.
    canvas.stroke(Path().moveTo({x0, y}).lineTo({46, y}), 5, Paint::linear({x0, 0}, {46, 0}, {{0.0f, {1, 1, 1, 0}},
                                                                                         {1.0f, {1, 1, 1, 0.8f}}}));
  }
  const glm::vec2 c(60, 50);
  // The gradient's centre lies up and left of the ball's, like a light from that side. The far
  // edge is about 38 units away from it, just past the radius of 36, where the last colour simply
  // continues.
  canvas.fill(Path().addCircle(c, 27), Paint::radial({52, 42}, 36, {{0.0f, rgb(230, 250, 255, 0.85f)},
                                                                   {1.0f, rgb(140, 200, 255, 0.35f)}}));
  canvas.stroke(Path().addCircle(c, 27), 3, Paint::solid({1, 1, 1, 0.9f}));
  for (const glm::vec2& hole : {glm::vec2(62, 38), glm::vec2(73, 45), glm::vec2(71, 57)}) {
    canvas.fill(Path().addCircle(hole, 3.6f), Paint::solid(rgb(40, 50, 110, 0.55f)));
  }
  canvas.fill(Path().addEllipse({50, 38}, 8, 5), Paint::solid({1, 1, 1, 0.8f}));
}

}  // namespace

void ItemIcons::addTo(UiPictureCatalogue& catalogue) {
  const std::pair<const char*, void (*)(VectorCanvas&)> icons[] = {
      {"item_size_up", drawSizeUp},     {"item_no_gutter", drawNoGutter}, {"item_bonus_pin", drawBonusPin},
      {"item_twin_ball", drawTwinBall}, {"item_ghost_ball", drawGhostBall},
  };
  // Same form as the glyph entries; the "item_" prefix keeps the two sets of names apart.
  for (const auto& [name, draw] : icons) catalogue[std::string("icon/") + name] = {{100, 100}, {0, 0, 0, 0}, draw};
}
