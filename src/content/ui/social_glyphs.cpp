/*
 * Draws white icons in a 100 by 100 box with y downward and registers them in the catalogue under
 * names beginning with "icon/". `addTo` only stores the drawing functions; they paint when called
 * with a canvas. Shapes are built up by filling and stroking, and details are cut out by erasing,
 * so an erase has to follow the paint it cuts and come before anything that must survive it.
 * Functions that change the blend or clip put it back before they return.
 */
#include "content/ui/social_glyphs.h"

#include "content/ui/shape_kit.h"

namespace {

const Paint WHITE = Paint::solid({1, 1, 1, 1});
constexpr float PEN = 11.0f;

Path line(std::initializer_list<glm::vec2> points) { return ShapeKit::polyline(points); }

/// A head and shoulders; `scale` 1 fills the box.
Path person(const glm::vec2& headCentre, float scale) {
  Path shape = Path().addCircle(headCentre, 17 * scale);
  // At scale 1 the shoulders start 25 below the head's centre and the head ends 17 below it,
  // leaving a gap of 8 that shrinks with the scale.
  const glm::vec2 shoulders = headCentre + glm::vec2(-31, 25) * scale;
  // The upper radius of 30 is more than the shape allows: it is limited to half the height of 36,
  // so 18 at scale 1.
  shape.addRoundedRect(shoulders, glm::vec2(62, 36) * scale, 30 * scale, 30 * scale, 6 * scale, 6 * scale);
  return shape;
}

void drawProfile(VectorCanvas& canvas) {
  canvas.fill(Path().addRoundedRect({19, 57}, {62, 33}, 30, 30, 6, 6), WHITE);
  // A gap between head and shoulders, the way profile glyphs are drawn.
  canvas.erase(Path().addCircle({50, 32}, 22));
  canvas.fill(Path().addCircle({50, 32}, 17), WHITE);
}

void drawShop(VectorCanvas& canvas) {
  // A shopping cart.
  canvas.stroke(line({{8, 20}, {20, 20}, {30, 64}, {78, 64}}), 8, WHITE);
  const Path basket = ShapeKit::polygon({{22, 28}, {88, 28}, {80, 56}, {29, 56}});
  canvas.fill(basket, WHITE);
  // Stroking the same outline rounds the corners and grows the basket by 3 units. Its lower edge
  // then lies at 59, just clear of the rail, whose 8 unit line starts at 60.
  canvas.stroke(basket, 6, WHITE);
  canvas.fill(Path().addCircle({36, 80}, 8).add(Path().addCircle({72, 80}, 8)), WHITE);
}

void drawTrophy(VectorCanvas& canvas) {
  Path cup;
  // The bowl is symmetrical about x 50: the second cubic below mirrors this one.
  cup.moveTo({26, 16}).lineTo({74, 16}).lineTo({74, 34}).cubicTo({74, 52}, {62, 62}, {50, 62});
  cup.cubicTo({38, 62}, {26, 52}, {26, 34}).close();
  canvas.fill(cup, WHITE);
  canvas.stroke(cup, 4, WHITE);
  // The handles bulge outward, this one through 180 degrees and the other through 0, and their
  // ends meet the sides of the cup.
  canvas.stroke(Path().arc({26, 34}, 12, 100, 260), 7, WHITE);
  canvas.stroke(Path().arc({74, 34}, 12, -80, 80), 7, WHITE);
  canvas.fill(Path().addRect({44, 60}, {12, 14}), WHITE);
  canvas.fill(Path().addRoundedRect({28, 74}, {44, 12}, 4), WHITE);
  // Cut last, because the cup has to be painted before a star can be taken out of it.
  canvas.erase(ShapeKit::star({50, 36}, 11, 4.8f));
}

void drawLeaderboard(VectorCanvas& canvas) {
  // The three bars share a baseline at y 86 (50 + 36, 30 + 56, 62 + 24), so a change to a bar's
  // top needs the opposite change to its height.
  canvas.fill(Path().addRoundedRect({12, 50}, {24, 36}, 4, 4, 2, 2), WHITE);
  canvas.fill(Path().addRoundedRect({38, 30}, {24, 56}, 4, 4, 2, 2), WHITE);
  canvas.fill(Path().addRoundedRect({64, 62}, {24, 24}, 4, 4, 2, 2), WHITE);
  canvas.fill(ShapeKit::star({50, 16}, 11, 4.6f), WHITE);
}

void drawShare(VectorCanvas& canvas) {
  // The links end inside the discs of radius 13 drawn afterwards, which hide the line ends.
  canvas.stroke(line({{28, 50}, {72, 25}}), 7, WHITE);
  canvas.stroke(line({{28, 50}, {72, 75}}), 7, WHITE);
  for (const glm::vec2 c : {glm::vec2(27, 50), glm::vec2(73, 25), glm::vec2(73, 75)}) {
    canvas.fill(Path().addCircle(c, 13), WHITE);
  }
}

void drawVideo(VectorCanvas& canvas) {
  canvas.fill(Path().addRoundedRect({10, 22}, {80, 56}, 18), WHITE);
  const Path play = ShapeKit::polygon({{43, 37}, {63, 50}, {43, 63}});
  // Switching the blend lets the stroke cut as well as the fill, which rounds the triangle's
  // corners. Left on Erase, later drawing on this canvas would remove paint.
  canvas.setBlend(Blend::Erase);
  canvas.fill(play, WHITE);
  canvas.stroke(play, 5, WHITE);
  canvas.setBlend(Blend::Over);
}

void drawReview(VectorCanvas& canvas) {
  // A star in a speech bubble: "rate us".
  const Path tail = ShapeKit::polygon({{26, 66}, {24, 90}, {50, 70}});
  // The tail overlaps the bubble between y 66 and 74, so both must wind alike or that part would
  // cancel to a hole. As listed, the tail's corners sum to -584 in `polygon`, which therefore
  // reverses them.
  canvas.fill(Path().addRoundedRect({10, 14}, {80, 60}, 18).add(tail), WHITE);
  canvas.stroke(tail, 4, WHITE);
  canvas.setBlend(Blend::Erase);
  const Path starShape = ShapeKit::star({50, 45}, 20, 8.5f);
  canvas.fill(starShape, WHITE);
  canvas.stroke(starShape, 3, WHITE);
  canvas.setBlend(Blend::Over);
}

void drawCommunity(VectorCanvas& canvas) {
  const Path middle = person({50, 34}, 0.85f);
  canvas.fill(person({21, 42}, 0.6f), WHITE);
  canvas.fill(person({79, 42}, 0.6f), WHITE);
  // A ring of clear space round the front person separates the three.
  canvas.setBlend(Blend::Erase);
  // This clears 5 units on both sides of the outline. Filling the figure again afterwards restores
  // the inner side, so only the outer ring stays clear.
  canvas.stroke(middle, 10, WHITE);
  canvas.setBlend(Blend::Over);
  canvas.fill(middle, WHITE);
}

void drawGlobe(VectorCanvas& canvas) {
  const glm::vec2 c(50, 50);
  canvas.stroke(Path().addCircle(c, 36), 7, WHITE);
  canvas.stroke(Path().addEllipse(c, 15, 36), 6, WHITE);
  canvas.save();
  // The parallels are drawn too long, from 10 to 90, and cut at the circle. The cut falls on the
  // middle of the ring's line, so their ends merge into it.
  canvas.clip(Path().addCircle(c, 36));
  for (float y : {32.0f, 50.0f, 68.0f}) canvas.stroke(line({{10, y}, {90, y}}), 6, WHITE, LineCap::Butt);
  canvas.restore();
}

void drawSignIn(VectorCanvas& canvas) {
  canvas.stroke(line({{56, 16}, {80, 16}, {80, 84}, {56, 84}}), 9, WHITE);
  canvas.stroke(line({{14, 50}, {58, 50}}), PEN, WHITE);
  canvas.stroke(line({{42, 33}, {60, 50}, {42, 67}}), PEN, WHITE);
}

// The door is the sign-in door mirrored about x 50, but the arrow is moved 26 to the right, not
// mirrored, so it points out through the opening.
void drawSignOut(VectorCanvas& canvas) {
  canvas.stroke(line({{44, 16}, {20, 16}, {20, 84}, {44, 84}}), 9, WHITE);
  canvas.stroke(line({{40, 50}, {84, 50}}), PEN, WHITE);
  canvas.stroke(line({{68, 33}, {86, 50}, {68, 67}}), PEN, WHITE);
}

void drawInvite(VectorCanvas& canvas) {
  canvas.fill(person({40, 34}, 0.9f), WHITE);
  canvas.stroke(line({{80, 18}, {80, 46}}), 9, WHITE);
  canvas.stroke(line({{66, 32}, {94, 32}}), 9, WHITE);
}

void drawInvitation(VectorCanvas& canvas) {
  canvas.fill(Path().addRoundedRect({10, 22}, {80, 58}, 9), WHITE);
  // The flap's crease as a clear line so the envelope reads in a single colour.
  canvas.setBlend(Blend::Erase);
  canvas.stroke(line({{12, 27}, {50, 56}, {88, 27}}), 6, WHITE);
  canvas.setBlend(Blend::Over);
}

}  // namespace

void SocialGlyphs::addTo(UiPictureCatalogue& catalogue) {
  const std::pair<const char*, void (*)(VectorCanvas&)> glyphs[] = {
      {"profile", drawProfile},   {"shop", drawShop},       {"trophy", drawTrophy},
      {"leaderboard", drawLeaderboard}, {"share", drawShare}, {"video", drawVideo},
      {"review", drawReview},     {"community", drawCommunity}, {"globe", drawGlobe},
      {"signin", drawSignIn},     {"signout", drawSignOut}, {"invite", drawInvite},
      {"invitation", drawInvitation},
  };
  // Assigning by key means a picture already stored under the same name is replaced.
  for (const auto& [name, draw] : glyphs) catalogue[std::string("icon/") + name] = {{100, 100}, {0, 0, 0, 0}, draw};
}
