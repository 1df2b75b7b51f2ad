/*
 * Draws national flags from plain shapes and offers them as pictures keyed by nation code. Each
 * draw function paints the whole 150 x 100 field and may spill past its edges, because framed()
 * clips the result to a rounded shape, then adds sheen and rim. The table in drawings() is the one
 * source of codes: addTo registers a picture for each entry, nations() lists the keys, and
 * pictureFor turns a code into a picture name, falling back to the globe. A new flag therefore
 * needs a draw function and a table entry.
 */
#include "content/ui/flag_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/ui/shape_kit.h"
#include "content/ui/ui_theme.h"

namespace {

using UiTheme::rgb;

// Every flag is drawn on a field of 150 x 100 units, y down; the picture puts it inside
// its rim.
constexpr float W = 150.0f;
constexpr float H = 100.0f;
const glm::vec2 CENTRE(W * 0.5f, H * 0.5f);

const glm::vec4 WHITE = rgb(255, 255, 255);
const glm::vec4 RED = rgb(206, 17, 38);
const glm::vec4 BLUE = rgb(0, 56, 147);
// Shared by the union flag and the Australian field, so the canton merges with the ground around
// it.
const glm::vec4 NAVY = rgb(1, 33, 105);
const glm::vec4 YELLOW = rgb(255, 205, 0);
const glm::vec4 GREEN = rgb(0, 146, 70);

using Drawing = std::function<void(VectorCanvas&)>;

void rect(VectorCanvas& canvas, float x, float y, float w, float h, const glm::vec4& colour) {
  canvas.fill(Path().addRect({x, y}, {w, h}), Paint::solid(colour));
}

/// Bands top to bottom, each `weights[i]` parts of the height.
void bandsAcross(VectorCanvas& canvas, const std::vector<glm::vec4>& colours, const std::vector<float>& weights = {}) {
  // Weights must be empty, which means equal bands, or at least as long as the colours, since they
  // are read by the same index.
  float total = 0.0f;
  for (std::size_t i = 0; i < colours.size(); ++i) total += weights.empty() ? 1.0f : weights[i];
  float y = 0.0f;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const float h = H * (weights.empty() ? 1.0f : weights[i]) / total;
    rect(canvas, 0, y, W, h + 0.5f, colours[i]);  // a hair of overlap: no seam between bands
    y += h;
  }
}

/// Equal bands left to right.
void bandsDown(VectorCanvas& canvas, const std::vector<glm::vec4>& colours) {
  // Three colours give bands 50 wide. The list must not be empty, as its size is the divisor.
  const float w = W / static_cast<float>(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) rect(canvas, w * static_cast<float>(i), 0, w + 0.5f, H, colours[i]);
}

void star(VectorCanvas& canvas, const glm::vec2& centre, float radius, const glm::vec4& colour, int points = 5,
          float degrees = 0.0f) {
  // 0.382 is the ratio of inner to outer radius in a regular five-pointed star, whose edges line
  // up across the figure. Other counts use a fuller shape.
  const float inner = points == 5 ? radius * 0.382f : radius * 0.45f;
  Path shape = ShapeKit::star(centre, radius, inner, points);
  if (degrees != 0.0f) shape = shape.transformed(Affine::rotate(degrees, centre));
  canvas.fill(shape, Paint::solid(colour));
}

Path line(const glm::vec2& from, const glm::vec2& to) { return Path().moveTo(from).lineTo(to); }

/// The union flag on a field of `w` x `h` from the top left.
void unionFlag(VectorCanvas& canvas, float w, float h) {
  canvas.save();
  // The butt ends of the diagonals stick out past the corners; without the clip they would show on
  // the Australian field, where this flag fills one quarter.
  canvas.clip(Path().addRect({0, 0}, {w, h}));
  rect(canvas, 0, 0, w, h, NAVY);
  // All widths are in thirtieths of the height. At h = 100 a unit is 3.33, so the white diagonals
  // are 20 wide and the red ones 6.7.
  const float unit = h / 30.0f;
  // The second white diagonal cuts through the first red one at the middle; the upright cross
  // painted afterwards hides that spot.
  for (const auto& [from, to] : {std::pair{glm::vec2(0, 0), glm::vec2(w, h)}, std::pair{glm::vec2(w, 0), glm::vec2(0, h)}}) {
    canvas.stroke(line(from, to), 6 * unit, Paint::solid(WHITE), LineCap::Butt);
    canvas.stroke(line(from, to), 2 * unit, Paint::solid(RED), LineCap::Butt);
  }
  // Both white bars go down before either red bar. Finishing one arm at a time would lay white
  // across the red of the other.
  rect(canvas, w * 0.5f - 5 * unit, 0, 10 * unit, h, WHITE);
  rect(canvas, 0, h * 0.5f - 5 * unit, w, 10 * unit, WHITE);
  rect(canvas, w * 0.5f - 3 * unit, 0, 6 * unit, h, RED);
  rect(canvas, 0, h * 0.5f - 3 * unit, w, 6 * unit, RED);
  canvas.restore();
}

void drawKorea(VectorCanvas& canvas) {
  rect(canvas, 0, 0, W, H, WHITE);
  const glm::vec4 red = rgb(205, 46, 58), blue = rgb(0, 71, 160), black = rgb(20, 20, 20);
  // The taegeuk, tilted as on the flag: red above, blue below, each swelling into the other.
  canvas.save();
  // 33.7 degrees is the slope of the diagonal of a 150 x 100 field, atan(100 / 150).
  canvas.concat(Affine::rotate(33.7f, CENTRE));
  const float r = 25.0f;
  canvas.fill(Path().addCircle(CENTRE, r), Paint::solid(blue));
  canvas.fill(Path().arc(CENTRE, r, 180, 360).close(), Paint::solid(red));
  // The two half-size discs must follow the red half: one carries red into the blue side, the
  // other blue into the red side, and together they bend the straight border into an S.
  canvas.fill(Path().addCircle(CENTRE - glm::vec2(r * 0.5f, 0), r * 0.5f), Paint::solid(red));
  canvas.fill(Path().addCircle(CENTRE + glm::vec2(r * 0.5f, 0), r * 0.5f), Paint::solid(blue));
  canvas.restore();
  // The four trigrams in the corners, each three bars across the diagonal (split bars
  // drawn whole: at a badge's size the gaps do not read).
  const std::pair<glm::vec2, float> corners[] = {{{30, 20}, -56.3f}, {{120, 80}, -56.3f}, {{120, 20}, 56.3f}, {{30, 80}, 56.3f}};
  for (const auto& [centre, degrees] : corners) {
    canvas.save();
    // 56.3 is 90 - 33.7, so the bars lie square to the diagonal that runs through their corner.
    canvas.concat(Affine::rotate(degrees, centre));
    // Bars 4 thick at a spacing of 6 leave gaps of 2.
    for (int i = -1; i <= 1; ++i) rect(canvas, centre.x - 12, centre.y + static_cast<float>(i) * 6.0f - 2.0f, 24, 4, black);
    canvas.restore();
  }
}

void drawUnitedStates(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(178, 34, 52), blue = rgb(60, 59, 110);
  // Thirteen stripes with red on even indexes, so the first and the last are both red. Each is 0.5
  // taller than its share and the next one covers the excess.
  for (int i = 0; i < 13; ++i) rect(canvas, 0, H * static_cast<float>(i) / 13.0f, W, H / 13.0f + 0.5f, i % 2 == 0 ? red : WHITE);
  // The canton is seven stripes tall, about 53.8, so it ends exactly where a white stripe begins.
  const float cantonW = 60.0f, cantonH = H * 7.0f / 13.0f;
  rect(canvas, 0, 0, cantonW, cantonH, blue);
  // Rows of six and five stars, fewer than fifty but the same field of stars at a glance.
  for (int row = 0; row < 5; ++row) {
    const int count = row % 2 == 0 ? 6 : 5;
    for (int i = 0; i < count; ++i) {
      // Odd rows start half a step further in, which staggers the stars. The last star of a long
      // row sits at x = 55, inside the 60 wide canton.
      const float x = (row % 2 == 0 ? 5.0f : 10.0f) + static_cast<float>(i) * 10.0f;
      star(canvas, {x, 6.0f + static_cast<float>(row) * 10.5f}, 3.6f, WHITE);
    }
  }
}

void drawJapan(VectorCanvas& canvas) {
  rect(canvas, 0, 0, W, H, WHITE);
  canvas.fill(Path().addCircle(CENTRE, 30), Paint::solid(rgb(188, 0, 45)));
}

void drawChina(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(238, 28, 37), gold = rgb(255, 255, 0);
  rect(canvas, 0, 0, W, H, red);
  star(canvas, {25, 25}, 15, gold);
  const glm::vec2 small[] = {{50, 10}, {60, 20}, {60, 35}, {50, 45}};
  for (const glm::vec2& at : small) {
    // Each small star turns a tip toward the big one.
    const glm::vec2 to = glm::vec2(25, 25) - at;
    // An unturned star points up, which is -90 degrees with y down, so 90 is added to the heading.
    // For the star at (50, 10) the way to (25, 25) is about 149 degrees, giving a turn of 239.
    const float degrees = glm::degrees(std::atan2(to.y, to.x)) + 90.0f;
    star(canvas, at, 5, gold, 5, degrees);
  }
}

void drawTaiwan(VectorCanvas& canvas) {
  rect(canvas, 0, 0, W, H, rgb(254, 0, 0));
  rect(canvas, 0, 0, W * 0.5f, H * 0.5f, rgb(0, 0, 149));
  const glm::vec2 sun(37.5f, 25);
  canvas.fill(ShapeKit::star(sun, 15, 9, 12), Paint::solid(WHITE));
  // A blue disc of 8.5 under a white one of 7.3 leaves a ring 1.2 wide between the sun and its
  // rays.
  canvas.fill(Path().addCircle(sun, 8.5f), Paint::solid(rgb(0, 0, 149)));
  canvas.fill(Path().addCircle(sun, 7.3f), Paint::solid(WHITE));
}

void drawGermany(VectorCanvas& canvas) { bandsAcross(canvas, {rgb(0, 0, 0), rgb(221, 0, 0), rgb(255, 206, 0)}); }
void drawItaly(VectorCanvas& canvas) { bandsDown(canvas, {rgb(0, 146, 70), WHITE, rgb(206, 43, 55)}); }
void drawFrance(VectorCanvas& canvas) { bandsDown(canvas, {rgb(0, 35, 149), WHITE, rgb(237, 41, 57)}); }
void drawIndonesia(VectorCanvas& canvas) { bandsAcross(canvas, {rgb(255, 0, 0), WHITE}); }
void drawRussia(VectorCanvas& canvas) { bandsAcross(canvas, {WHITE, rgb(0, 57, 166), rgb(213, 43, 30)}); }
void drawThailand(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(165, 25, 49), blue = rgb(45, 42, 74);
  // The weights add up to 6, so the blue band takes a third of the height and each other band a
  // sixth.
  bandsAcross(canvas, {red, WHITE, blue, WHITE, red}, {1, 1, 2, 1, 1});
}

void drawSpain(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(170, 21, 27), gold = rgb(241, 191, 0);
  // Gold takes half the height, from 25 to 75, which leaves room for the arms centred at y = 50.
  bandsAcross(canvas, {red, gold, red}, {1, 2, 1});
  // The arms, reduced to a small crowned shield on the hoist side.
  const glm::vec2 at(42, 50);
  canvas.fill(Path().addRoundedRect(at - glm::vec2(8, 9), {16, 20}, 2, 2, 8, 8), Paint::solid(red));
  canvas.stroke(Path().addRoundedRect(at - glm::vec2(8, 9), {16, 20}, 2, 2, 8, 8), 1.2f, Paint::solid(rgb(120, 60, 0)));
  rect(canvas, at.x - 7, at.y - 14, 14, 4, rgb(200, 150, 30));
}

void drawTurkey(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(227, 10, 23);
  rect(canvas, 0, 0, W, H, red);
  canvas.fill(Path().addCircle({55, 50}, 25), Paint::solid(WHITE));
  // The crescent is what remains of the white disc under a smaller red one shifted right: 11.25
  // thick on the left, 1.25 on the right. The red must match the field or the cut would show.
  canvas.fill(Path().addCircle({61.25f, 50}, 20), Paint::solid(red));
  // A quarter turn back points one tip left, into the hollow of the crescent.
  star(canvas, {87, 50}, 12.5f, WHITE, 5, -90.0f);
}

void drawVietnam(VectorCanvas& canvas) {
  rect(canvas, 0, 0, W, H, rgb(218, 37, 29));
  star(canvas, CENTRE, 30, rgb(255, 255, 0));
}

void drawIndia(VectorCanvas& canvas) {
  bandsAcross(canvas, {rgb(255, 153, 51), WHITE, rgb(19, 136, 8)});
  const glm::vec4 navy = rgb(0, 0, 128);
  canvas.stroke(Path().addCircle(CENTRE, 13), 2.2f, Paint::solid(navy));
  // Each line is a full diameter, so twelve of them 15 degrees apart make 24 spokes.
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(15.0f * static_cast<float>(i));
    const glm::vec2 d(std::cos(a), std::sin(a));
    canvas.stroke(line(CENTRE - d * 13.0f, CENTRE + d * 13.0f), 0.9f, Paint::solid(navy));
  }
  // Painted last to cover the tangle where the spokes cross.
  canvas.fill(Path().addCircle(CENTRE, 2.5f), Paint::solid(navy));
}

void drawBrazil(VectorCanvas& canvas) {
  rect(canvas, 0, 0, W, H, rgb(0, 156, 59));
  canvas.fill(ShapeKit::polygon({{12, 50}, {75, 9}, {138, 50}, {75, 91}}), Paint::solid(rgb(255, 223, 0)));
  const glm::vec4 blue = rgb(0, 39, 118);
  canvas.fill(Path().addCircle(CENTRE, 22), Paint::solid(blue));
  canvas.save();
  // The band runs from x = 50 to 100 while the disc spans 53 to 97, so the clip ends it neatly on
  // the disc's edge.
  canvas.clip(Path().addCircle(CENTRE, 22));
  canvas.stroke(Path().moveTo({50, 45}).quadTo({75, 36}, {100, 58}), 4.5f, Paint::solid(WHITE), LineCap::Butt);
  const glm::vec2 stars[] = {{66, 58}, {74, 64}, {82, 60}, {88, 68}, {70, 70}, {80, 74}};
  for (const glm::vec2& at : stars) star(canvas, at, 1.8f, WHITE);
  canvas.restore();
}

void drawPortugal(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(255, 0, 0);
  rect(canvas, 0, 0, 60, H, rgb(0, 102, 0));
  rect(canvas, 60, 0, W - 60, H, red);
  // The arms are centred on the seam between green and red, so both fields must be painted first.
  const glm::vec2 at(60, 50);
  canvas.stroke(Path().addCircle(at, 17), 4, Paint::solid(rgb(255, 255, 0)));
  const Path shield = Path().addRoundedRect(at - glm::vec2(9, 10), {18, 21}, 1, 1, 9, 9);
  canvas.fill(shield, Paint::solid(red));
  canvas.fill(Path().addRoundedRect(at - glm::vec2(6, 7), {12, 15}, 1, 1, 6, 6), Paint::solid(WHITE));
  for (const glm::vec2& dot : {glm::vec2(0, -3), glm::vec2(-3, 1), glm::vec2(3, 1), glm::vec2(0, 1), glm::vec2(0, 5)}) {
    canvas.fill(Path().addCircle(at + dot, 1.3f), Paint::solid(rgb(0, 40, 160)));
  }
}

void drawUnitedKingdom(VectorCanvas& canvas) { unionFlag(canvas, W, H); }

void drawAustralia(VectorCanvas& canvas) {
  rect(canvas, 0, 0, W, H, NAVY);
  // Goes over the field from the same top left corner, so no shift is needed; half the width and
  // height keep the proportions.
  unionFlag(canvas, W * 0.5f, H * 0.5f);
  star(canvas, {37.5f, 75}, 14, WHITE, 7);
  // The Southern Cross.
  star(canvas, {112.5f, 84}, 7, WHITE, 7);
  star(canvas, {112.5f, 20}, 6.5f, WHITE, 7);
  star(canvas, {93, 42}, 6.5f, WHITE, 7);
  star(canvas, {131, 37}, 6, WHITE, 7);
  // The smallest star has five points, the others on this flag seven.
  star(canvas, {121, 56}, 3.5f, WHITE, 5);
}

Path mapleLeaf(const glm::vec2& centre, float size) {
  // Half the leaf from the stem up to the top point; the other half is its mirror.
  static const glm::vec2 HALF[] = {{0.05f, 0.92f}, {0.05f, 0.56f},  {0.50f, 0.63f},  {0.42f, 0.48f}, {0.86f, 0.12f},
                                   {0.72f, 0.05f}, {0.82f, -0.26f}, {0.55f, -0.19f}, {0.50f, -0.33f}, {0.29f, -0.09f},
                                   {0.34f, -0.63f}, {0.17f, -0.55f}, {0.0f, -0.92f}};
  // The outline runs from the stem up the mirrored left side to the top, then down the right side
  // back to the stem.
  std::vector<glm::vec2> points;
  for (const glm::vec2& p : HALF) points.push_back(centre + glm::vec2(-p.x, p.y) * size);
  // Starts one before the last entry because the top point lies on the axis and is already in the
  // list: 13 + 12 = 25 points. The index is signed so that the loop can end below zero.
  for (int i = static_cast<int>(std::size(HALF)) - 2; i >= 0; --i) points.push_back(centre + HALF[i] * size);
  return ShapeKit::polygon(points);
}

void drawCanada(VectorCanvas& canvas) {
  const glm::vec4 red = rgb(216, 6, 33);
  rect(canvas, 0, 0, W, H, WHITE);
  // A quarter of the width on each side, leaving a white square-on middle of half the width for
  // the leaf.
  rect(canvas, 0, 0, 37.5f, H, red);
  rect(canvas, W - 37.5f, 0, 37.5f, H, red);
  canvas.fill(mapleLeaf(CENTRE + glm::vec2(0, 2), 34), Paint::solid(red));
}

void drawNone(VectorCanvas& canvas) {
  // No known nation: a globe on a calm blue field.
  canvas.fill(Path().addRect({0, 0}, {W, H}), Paint::linear({0, 0}, {0, H}, {{0.0f, rgb(120, 136, 190)}, {1.0f, rgb(70, 84, 140)}}));
  const Paint ink = Paint::solid({1, 1, 1, 0.9f});
  canvas.stroke(Path().addCircle(CENTRE, 32), 4, ink);
  canvas.stroke(Path().addEllipse(CENTRE, 14, 32), 3, ink);
  canvas.stroke(line(CENTRE - glm::vec2(0, 32), CENTRE + glm::vec2(0, 32)), 3, ink);
  canvas.stroke(line(CENTRE - glm::vec2(32, 0), CENTRE + glm::vec2(32, 0)), 3, ink);
  for (float y : {-16.0f, 16.0f}) {
    // Half the chord of the circle at this height, so the parallels stop on the globe's outline:
    // at y = 16 it is about 27.7.
    const float half = std::sqrt(32.0f * 32.0f - y * y);
    canvas.stroke(line(CENTRE + glm::vec2(-half, y), CENTRE + glm::vec2(half, y)), 2.5f, ink);
  }
}

const std::map<std::string, Drawing>& drawings() {
  // Built on the first call and kept. Keys must be lower case, since pictureFor lowers the code
  // before looking it up, and the map keeps them sorted, which sets the order of nations().
  static const std::map<std::string, Drawing> all = {
      {"kr", drawKorea},     {"us", drawUnitedStates}, {"jp", drawJapan},     {"cn", drawChina},
      {"tw", drawTaiwan},    {"de", drawGermany},      {"it", drawItaly},     {"es", drawSpain},
      {"fr", drawFrance},    {"id", drawIndonesia},    {"br", drawBrazil},    {"pt", drawPortugal},
      {"vn", drawVietnam},   {"tr", drawTurkey},       {"th", drawThailand},  {"ru", drawRussia},
      {"in", drawIndia},     {"gb", drawUnitedKingdom}, {"au", drawAustralia}, {"ca", drawCanada},
  };
  return all;
}

/// The flag on its rounded field with a thin rim and a little lift, as every flag shows.
UiPicture framed(Drawing field) {
  UiPicture picture;
  picture.size = {W, H};
  // The lambda takes ownership of the drawing, so the picture can be drawn long after this
  // function has returned.
  picture.draw = [field = std::move(field)](VectorCanvas& canvas) {
    // Inset by 3 on every side, which leaves room inside the picture for the rim and the shadow.
    const Path shape = Path().addRoundedRect({3, 3}, {W - 6, H - 6}, 10);
    ShapeKit::dropShadow(canvas, shape, 2.0f, 1.5f);
    canvas.save();
    canvas.clip(shape);
    // The inner save limits the scaling to the field; the sheen that follows still needs the clip
    // but works in picture units.
    canvas.save();
    // Scales by 0.96 across and 0.94 down, then shifts by 3, so the field's corners land at (3, 3)
    // and (147, 97), the bounds of the rounded shape.
    canvas.concat(Affine::translate(3, 3) * Affine::scale((W - 6) / W, (H - 6) / H));
    field(canvas);
    canvas.restore();
    // A soft sheen on the upper half, as cloth in the light.
    canvas.fill(Path().addRect({0, 0}, {W, H * 0.5f}),
                Paint::linear({0, 0}, {0, H * 0.5f}, {{0.0f, {1, 1, 1, 0.22f}}, {1.0f, {1, 1, 1, 0.0f}}}));
    canvas.restore();
    // Drawn after the clip is lifted, because half of the stroke lies outside the shape and would
    // be cut away.
    canvas.stroke(shape, 2.0f, Paint::solid(rgb(30, 38, 74, 0.55f)));
  };
  return picture;
}

}  // namespace

void FlagArt::addTo(UiPictureCatalogue& catalogue) {
  for (const auto& [code, drawing] : drawings()) catalogue["flag/" + code] = framed(drawing);
  // The globe is stored under its own name and is not in the table, so nations() does not list it.
  catalogue[NONE] = framed(drawNone);
}

const std::vector<std::string>& FlagArt::nations() {
  // Filled once on the first call, so the returned reference stays valid for later callers.
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (const auto& [code, drawing] : drawings()) all.push_back(code);
    return all;
  }();
  return codes;
}

std::string FlagArt::pictureFor(const std::string& nationCode) {
  std::string code = nationCode;
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "KR" becomes "kr" and gives "flag/kr"; a code without a table entry gives the globe, so the
  // name returned is one that addTo registers.
  return drawings().count(code) != 0 ? "flag/" + code : std::string(NONE);
}
