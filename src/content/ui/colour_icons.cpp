/*
 * Draws the multicoloured icons as vector art and registers them in the picture catalogue under
 * names starting with "icon/". Each drawing function works in a 100 x 100 box with y pointing down
 * and paints from back to front, so the order of its calls decides what stays visible. Outlines
 * are mostly made by stroking a shape first and filling it afterwards, which leaves just the outer
 * half of the stroke showing. The functions share no changing state; addTo stores pointers to them
 * with the picture size and draws nothing itself.
 */
#include "content/ui/colour_icons.h"

#include <cmath>

#include "content/ui/shape_kit.h"
#include "content/ui/ui_theme.h"

namespace {

using UiTheme::rgb;
// Dark outline shared by the gift and the bolt between the two balls.
const glm::vec4 INK = rgb(34, 22, 60);

// Angles start at the right and run clockwise on screen, because y points down: 90 degrees lies
// below the centre.
glm::vec2 polar(const glm::vec2& centre, float radius, float degrees) {
  const float r = glm::radians(degrees);
  return centre + radius * glm::vec2(std::cos(r), std::sin(r));
}

void drawCoin(VectorCanvas& canvas) {
  // A gold casino chip: rim with inlaid cream notches, a raised centre with a star.
  const glm::vec2 c(50, 50);
  // The shadow is drawn first so that the chip covers all of it but the part that sticks out.
  ShapeKit::dropShadow(canvas, Path().addCircle(c, 43));
  // The dark disc of radius 45 under the gold one of 42 leaves a 3-unit edge.
  canvas.fill(Path().addCircle(c, 45), Paint::solid(rgb(122, 70, 8)));
  canvas.fill(Path().addCircle(c, 42), Paint::radial({38, 34}, 62, {{0.0f, rgb(255, 236, 140)},
                                                                      {0.5f, rgb(255, 196, 40)},
                                                                      {1.0f, rgb(214, 128, 10)}}));
  canvas.save();
  // The notches reach out to radius 44, so the clip trims their straight outer ends to the round
  // edge at 42. Save and restore limit it to this loop.
  canvas.clip(Path().addCircle(c, 42));
  for (int i = 0; i < 8; ++i) {
    // Eight notches 45 degrees apart; the half-step start puts them at 22.5, 67.5 and so on,
    // leaving the top, bottom and sides free.
    const float a = 22.5f + 45.0f * static_cast<float>(i);
    // A radius of 1 about the origin makes `dir` a unit vector, and `side` is the same vector
    // turned by 90 degrees. Together they let each notch be laid out in distances along and across
    // its spoke.
    const glm::vec2 dir = polar({0, 0}, 1, a), side(-dir.y, dir.x);
    canvas.fill(ShapeKit::polygon({c + dir * 31.0f + side * 7.0f, c + dir * 44.0f + side * 9.0f,
                                   c + dir * 44.0f - side * 9.0f, c + dir * 31.0f - side * 7.0f}),
                Paint::solid(rgb(255, 248, 214)));
  }
  canvas.restore();
  // Covers the middle up to radius 30, just inside the notches' inner edge at 31; the smaller disc
  // on top leaves a 3-unit dark ring.
  canvas.fill(Path().addCircle(c, 30), Paint::solid(rgb(176, 104, 8)));
  canvas.fill(Path().addCircle(c, 27), Paint::radial({42, 38}, 40, {{0.0f, rgb(255, 226, 110)},
                                                                      {1.0f, rgb(236, 160, 22)}}));
  const Path emblem = ShapeKit::star({50, 52}, 17, 7.5f);
  // The pale copy sits 1.5 units lower and must come before the dark star, which hides all but its
  // lower fringe, as if the star were stamped in.
  canvas.fill(emblem.transformed(Affine::translate(0, 1.5f)), Paint::solid(rgb(255, 246, 200, 0.9f)));
  canvas.fill(emblem, Paint::solid(rgb(190, 112, 10)));
  canvas.stroke(emblem, 2.5f, Paint::solid(rgb(190, 112, 10)));
  // A glint on the rim.
  canvas.fill(Path().addEllipse({33, 22}, 9, 4), Paint::radial({33, 22}, 9, 4, {{0.0f, {1, 1, 1, 0.9f}},
                                                                                 {1.0f, {1, 1, 1, 0.0f}}}));
}

void drawDiamond(VectorCanvas& canvas) {
  const glm::vec2 tl(28, 20), tr(72, 20), r(92, 40), l(8, 40), tip(50, 90);
  // Helper points: `m1` and `m2` lie on the widest line, y = 40, and `t` is the middle of the top
  // edge. The facets share these corners, so moving one point keeps the gem free of gaps.
  const glm::vec2 m1(38, 40), m2(62, 40), t(50, 20);
  const Path gem = ShapeKit::polygon({tl, tr, r, tip, l});
  ShapeKit::dropShadow(canvas, gem);
  // The facets cover the inner half of this 6-unit stroke, leaving an outline about 3 units wide.
  canvas.stroke(gem, 6, Paint::solid(rgb(10, 60, 120)));
  // Facets overlap their neighbours by about 0.4 units through the thin stroke, so the one drawn
  // later wins at a shared edge.
  auto facet = [&](std::vector<glm::vec2> points, const glm::vec4& colour) {
    const Path shape = ShapeKit::polygon(std::move(points));
    canvas.fill(shape, Paint::solid(colour));
    canvas.stroke(shape, 0.8f, Paint::solid(colour));  // closes hairline seams between facets
  };
  // Crown (the top band), lit from the upper left.
  facet({tl, m1, l}, rgb(150, 246, 255));
  // The brightest facet; the crown darkens from here to the right, and the three lower facets do
  // the same.
  facet({tl, t, m1}, rgb(210, 252, 255));
  facet({t, m2, m1}, rgb(120, 232, 255));
  facet({t, tr, m2}, rgb(80, 212, 250));
  facet({tr, r, m2}, rgb(40, 178, 236));
  // Pavilion (down to the point).
  facet({l, m1, tip}, rgb(60, 200, 248));
  facet({m1, m2, tip}, rgb(30, 166, 232));
  facet({m2, r, tip}, rgb(14, 120, 200));
  // The line between crown and pavilion comes after the facets, which would otherwise paint over
  // it.
  canvas.stroke(Path().moveTo(l).lineTo(r), 1.5f, Paint::solid(rgb(255, 255, 255, 0.7f)));
  // Sparkle.
  const Path sparkle = ShapeKit::star({30, 31}, 9, 2.2f, 4);
  canvas.fill(sparkle, Paint::solid({1, 1, 1, 0.95f}));
}

// Shared by the full and the empty star, so both have the same outline and can replace each other
// in place.
Path roundStar() { return ShapeKit::star({50, 53}, 44, 20); }

void drawStar(VectorCanvas& canvas) {
  const Path star = roundStar();
  ShapeKit::dropShadow(canvas, star);
  // The wide stroke reaches 5 units outward. The gold stroke below covers the first 2 of them,
  // which leaves a brown rim about 3 units wide.
  canvas.stroke(star, 10, Paint::solid(rgb(178, 82, 6)));
  canvas.fill(star, Paint::linear({50, 10}, {50, 92}, {{0.0f, rgb(255, 240, 120)},
                                                      {0.55f, rgb(255, 196, 30)},
                                                      {1.0f, rgb(250, 140, 12)}}));
  // Uses the same gradient as the fill, so the star looks grown by 2 units with no visible seam;
  // change both together.
  canvas.stroke(star, 4, Paint::linear({50, 10}, {50, 92}, {{0.0f, rgb(255, 240, 120)},
                                                            {0.55f, rgb(255, 196, 30)},
                                                            {1.0f, rgb(250, 140, 12)}}));
  // The bevel: a lighter inner star toward the top.
  const Path inner = ShapeKit::star({50, 51}, 26, 12);
  // The highlight fades to nothing at y = 70, above the inner star's lower tips, so only its upper
  // part shows.
  canvas.fill(inner, Paint::linear({50, 24}, {50, 70}, {{0.0f, rgb(255, 252, 200, 0.9f)},
                                                       {1.0f, rgb(255, 220, 80, 0.0f)}}));
}

void drawStarEmpty(VectorCanvas& canvas) {
  const Path star = roundStar();
  canvas.stroke(star, 10, Paint::solid(rgb(20, 18, 50, 0.55f)));
  canvas.fill(star, Paint::linear({50, 10}, {50, 92}, {{0.0f, rgb(120, 124, 160)}, {1.0f, rgb(74, 76, 112)}}));
  canvas.stroke(star, 4, Paint::linear({50, 10}, {50, 92}, {{0.0f, rgb(120, 124, 160)}, {1.0f, rgb(74, 76, 112)}}));
  // The dark inner star sits 2 units below the centre of the outline, while the full star's light
  // one sits 2 above, so this one looks hollow.
  canvas.fill(ShapeKit::star({50, 55}, 28, 13), Paint::solid(rgb(40, 40, 74, 0.45f)));
}

void drawBallIcon(VectorCanvas& canvas) {
  // One unit lower and one wider than the ball, so that the shadow shows beneath it.
  ShapeKit::dropShadow(canvas, Path().addCircle({50, 51}, 43));
  ShapeKit::drawBall(canvas, {50, 50}, 42, rgb(120, 150, 255), rgb(30, 24, 120));
}

void drawPinIcon(VectorCanvas& canvas) {
  // The outline takes the same foot point and height as the pin drawn next; they must change
  // together for the shadow to fit.
  ShapeKit::dropShadow(canvas, ShapeKit::pinOutline({50, 94}, 88));
  ShapeKit::drawPin(canvas, {50, 94}, 88, 1.6f);
}

void drawGift(VectorCanvas& canvas) {
  const Paint box = Paint::linear({0, 50}, {0, 92}, {{0.0f, rgb(255, 82, 104)}, {1.0f, rgb(196, 20, 60)}});
  const Paint lid = Paint::linear({0, 36}, {0, 52}, {{0.0f, rgb(255, 120, 136)}, {1.0f, rgb(222, 40, 74)}});
  // The gradient spans the whole icon, from the bow at 6 to the foot of the box at 92, so the
  // separate ribbon pieces shade as one.
  const Paint ribbon = Paint::linear({0, 6}, {0, 92}, {{0.0f, rgb(255, 236, 120)}, {1.0f, rgb(240, 168, 20)}});
  const Path body = Path().addRoundedRect({16, 50}, {68, 42}, 5);
  const Path top = Path().addRoundedRect({10, 36}, {80, 16}, 5);
  // The bow's two loops stand up above the lid, tilted apart.
  Path loops;
  for (float side : {-1.0f, 1.0f}) {
    // The pivot is the centre of the knot. The left loop turns by -24 degrees, moving its centre
    // from (34, 22) to about (30.5, 29.5), and the right one mirrors it.
    loops.add(Path().addEllipse({50 + side * 16.0f, 22}, 16, 10).transformed(Affine::rotate(side * 24.0f, {50, 34})));
  }
  ShapeKit::dropShadow(canvas, Path().add(body).add(top).add(loops));
  // All parts are outlined before any is filled, so the fills hide the ink where parts overlap and
  // only the outer contour remains.
  canvas.stroke(Path().add(body).add(top).add(loops), 5, Paint::solid(INK));
  canvas.fill(loops, ribbon);
  for (float side : {-1.0f, 1.0f}) {
    // The inside of each loop, in shade.
    canvas.fill(Path().addEllipse({50 + side * 17.0f, 23}, 8, 4.5f).transformed(Affine::rotate(side * 24.0f, {50, 34})),
                Paint::solid(rgb(196, 112, 10)));
  }
  canvas.fill(body, box);
  // The lid is filled after the loops and hides their lower ends, which dip below its top edge at
  // y = 36.
  canvas.fill(top, lid);
  canvas.fill(Path().addRect({43, 50}, {14, 42}), ribbon);
  canvas.fill(Path().addRect({41, 36}, {18, 16}), ribbon);
  // The shade under the lid, from y = 52 to 56, is drawn after the ribbon so that it darkens that
  // too.
  canvas.fill(Path().addRect({16, 52}, {68, 4}), Paint::solid(rgb(120, 10, 40, 0.35f)));
  // The knot comes last because it covers the place where the loops meet the lid.
  canvas.stroke(Path().addCircle({50, 34}, 7), 4, Paint::solid(INK));
  canvas.fill(Path().addCircle({50, 34}, 7), Paint::solid(rgb(250, 190, 40)));
  canvas.fill(Path().addRoundedRect({14, 39}, {26, 4}, 2), Paint::solid({1, 1, 1, 0.45f}));
}

void drawVersus(VectorCanvas& canvas) {
  // Two balls head to head with a spark between them.
  ShapeKit::dropShadow(canvas, Path().addCircle({30, 58}, 25).add(Path().addCircle({70, 58}, 25)));
  ShapeKit::drawBall(canvas, {29, 58}, 24, rgb(120, 170, 255), rgb(20, 50, 170), false, 2.5f);
  // The balls reach x = 53 and x = 47, so they overlap by 6 units and this one lies in front.
  ShapeKit::drawBall(canvas, {71, 58}, 24, rgb(255, 130, 130), rgb(170, 20, 40), false, 2.5f);
  // At the balls' centre height, y = 58, the bolt spans about 47 to 53.5 and so hides their
  // overlap there.
  const Path bolt = ShapeKit::polygon({{56, 6}, {38, 44}, {50, 44}, {42, 82}, {64, 36}, {52, 36}, {62, 6}});
  canvas.stroke(bolt, 6, Paint::solid(INK));
  canvas.fill(bolt, Paint::linear({0, 6}, {0, 82}, {{0.0f, rgb(255, 250, 170)}, {1.0f, rgb(255, 180, 20)}}));
}

void drawHundred(VectorCanvas& canvas) {
  // A crowd of pins: rows of a big triangle, the back rows smaller.
  const int rows = 4;
  // Rows go from back to front so that nearer pins cover those behind. Row 0 has five pins 30 high
  // standing at y = 44; row 3 has two pins 48 high at y = 92.
  for (int row = 0; row < rows; ++row) {
    const float height = 30.0f + 6.0f * static_cast<float>(row);
    const float baseY = 44.0f + 16.0f * static_cast<float>(row);
    const int count = rows + 1 - row;
    const float spacing = 17.0f + 1.0f * static_cast<float>(row);
    for (int i = 0; i < count; ++i) {
      // Centres the row on x = 50: five pins 17 apart run from 16 to 84, two pins 20 apart stand
      // at 40 and 60.
      const float x = 50.0f + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
      ShapeKit::drawPin(canvas, {x, baseY}, height, 1.2f);
    }
  }
}

void drawNewBadge(VectorCanvas& canvas) {
  // Twelve shallow points, between radius 36 and 46, give a seal rather than a star.
  const Path burst = ShapeKit::star({50, 50}, 46, 36, 12);
  ShapeKit::dropShadow(canvas, burst);
  canvas.stroke(burst, 7, Paint::solid({1, 1, 1, 1}));
  canvas.fill(burst, Paint::radial({40, 36}, 60, {{0.0f, rgb(255, 110, 110)}, {1.0f, rgb(206, 20, 44)}}));
  canvas.fill(Path().addEllipse({42, 30}, 20, 9), Paint::radial({42, 30}, 20, 9, {{0.0f, {1, 1, 1, 0.55f}},
                                                                                  {1.0f, {1, 1, 1, 0.0f}}}));
}

}  // namespace

// An entry already stored under the same name is replaced.
void ColourIcons::addTo(UiPictureCatalogue& catalogue) {
  // A new icon needs its drawing function and one row here; the key is the name with "icon/" in
  // front, such as "icon/coin".
  const std::pair<const char*, void (*)(VectorCanvas&)> icons[] = {
      {"coin", drawCoin},       {"diamond", drawDiamond}, {"star", drawStar},       {"star_empty", drawStarEmpty},
      {"ball", drawBallIcon},   {"pin", drawPinIcon},     {"gift", drawGift},       {"versus", drawVersus},
      {"hundred", drawHundred}, {"new_badge", drawNewBadge},
  };
  for (const auto& [name, draw] : icons) catalogue[std::string("icon/") + name] = {{100, 100}, {0, 0, 0, 0}, draw};
}
