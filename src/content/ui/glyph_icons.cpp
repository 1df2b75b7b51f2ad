/*
 * Builds white icons as small functions that paint onto a VectorCanvas in a 100 x 100 box.
 * GlyphIcons::addTo puts the function pointers into the catalogue under "icon/" names, so
 * registering draws nothing by itself. Filled glyphs go through fills or roundedPolygon, line
 * glyphs through strokes of open paths. Holes are erased from white already painted, so an erase
 * has to follow the fills and strokes it cuts. The functions share constants but no changing
 * state, so they may run in any order.
 */
#include "content/ui/glyph_icons.h"

#include <cmath>

#include "content/ui/shape_kit.h"

namespace {

// One paint shared by the glyphs, because a Paint carries its 256-entry table even when it is
// solid, about 4 KB a copy.
const Paint WHITE = Paint::solid({1, 1, 1, 1});
// Line glyphs add 1 or 3 to this where they need more weight: 12 for the back arrow and menu bars,
// 14 for the cross, tick and plus.
constexpr float PEN = 11.0f;

Path line(std::initializer_list<glm::vec2> points) { return ShapeKit::polyline(points); }

/// A filled polygon with its corners rounded by a pen of `round` units.
void roundedPolygon(VectorCanvas& canvas, std::vector<glm::vec2> points, float round) {
  // The pen is centred on the outline, so the shape grows by half of `round` on each side. The
  // play triangle, given x from 34 to 80 with a pen of 12, ends up covering 28 to 86; leave that
  // margin when moving points.
  const Path shape = ShapeKit::polygon(std::move(points));
  canvas.fill(shape, WHITE);
  canvas.stroke(shape, round, WHITE);
}

void drawGear(VectorCanvas& canvas) {
  const glm::vec2 c(50, 50);
  Path gear = Path().addCircle(c, 31);
  // Eight teeth 45 degrees apart, starting at 22.5 so that a gap and not a tooth points straight
  // up. A tooth narrows from 20 units wide at its root to 14 at its tip; with the stroke added the
  // corners reach about 46 units from the centre, still inside the box.
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    const glm::vec2 out(std::cos(a), std::sin(a)), side(-out.y, out.x);
    gear.add(ShapeKit::polygon({c + out * 24.0f + side * 10.0f, c + out * 44.0f + side * 7.0f,
                                c + out * 44.0f - side * 7.0f, c + out * 24.0f - side * 10.0f}));
  }
  canvas.fill(gear, WHITE);
  canvas.stroke(gear, 3.0f, WHITE);
  canvas.erase(Path().addCircle(c, 13));
}

void drawPause(VectorCanvas& canvas) {
  canvas.fill(Path().addRoundedRect({24, 20}, {18, 60}, 6), WHITE);
  canvas.fill(Path().addRoundedRect({58, 20}, {18, 60}, 6), WHITE);
}

void drawPlay(VectorCanvas& canvas) { roundedPolygon(canvas, {{34, 22}, {80, 50}, {34, 78}}, 12); }

Path speaker() {
  return ShapeKit::polygon({{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}});
}

void drawSpeaker(VectorCanvas& canvas) {
  canvas.fill(speaker(), WHITE);
  canvas.stroke(speaker(), 6, WHITE);
}

void drawSoundOn(VectorCanvas& canvas) {
  drawSpeaker(canvas);
  // Angle 0 points right, so both waves open away from the speaker. With a pen of 8 they cover
  // radii 12 to 20 and 27 to 35, which leaves 7 clear units between them.
  canvas.stroke(Path().arc({52, 50}, 16, -45, 45), 8, WHITE);
  canvas.stroke(Path().arc({52, 50}, 31, -48, 48), 8, WHITE);
}

void drawSoundOff(VectorCanvas& canvas) {
  drawSpeaker(canvas);
  canvas.stroke(line({{64, 38}, {86, 62}}), 9, WHITE);
  canvas.stroke(line({{86, 38}, {64, 62}}), 9, WHITE);
}

void drawBack(VectorCanvas& canvas) {
  // The shaft stops 2 units short of the head's point at x = 20, so its end stays hidden under the
  // head's thicker corner.
  canvas.stroke(line({{82, 50}, {22, 50}}), PEN + 1, WHITE);
  canvas.stroke(line({{48, 22}, {20, 50}, {48, 78}}), PEN + 1, WHITE);
}

void drawClose(VectorCanvas& canvas) {
  canvas.stroke(line({{26, 26}, {74, 74}}), PEN + 3, WHITE);
  canvas.stroke(line({{74, 26}, {26, 74}}), PEN + 3, WHITE);
}

void drawHome(VectorCanvas& canvas) {
  roundedPolygon(canvas, {{50, 14}, {88, 48}, {78, 48}, {78, 84}, {22, 84}, {22, 48}, {12, 48}}, 7);
  // The door runs down to y = 88 because the pen of 7 pushes the floor from 84 to 87.5; a shorter
  // one would leave a white sill. Its bottom corners are square for the same reason.
  canvas.erase(Path().addRoundedRect({41, 58}, {18, 30}, 7, 7, 0, 0));
}

void drawRetry(VectorCanvas& canvas) {
  const glm::vec2 c(50, 52);
  const float r = 29, start = 330, end = 600;  // clockwise from just above the right, round to the top
  canvas.stroke(Path().arc(c, r, start, end - 28), PEN, WHITE);
  // The head's base sits at 570 degrees, which is 210 or the upper left, while the arc runs on to
  // 572. Those 2 degrees of overlap, about one unit at this radius, prevent a seam between arc and
  // head.
  const float a = glm::radians(end - 30);
  const glm::vec2 at = c + r * glm::vec2(std::cos(a), std::sin(a));
  // With y pointing down, growing angles turn clockwise, so `ahead` is the direction of travel
  // along the arc and `outward` points away from its centre. The tip lies 20 units ahead of a base
  // 28 units wide.
  const glm::vec2 ahead(-std::sin(a), std::cos(a)), outward(std::cos(a), std::sin(a));
  roundedPolygon(canvas, {at + outward * 14.0f, at + ahead * 20.0f, at - outward * 14.0f}, 4);
}

void drawMenu(VectorCanvas& canvas) {
  for (float y : {27.0f, 50.0f, 73.0f}) canvas.stroke(line({{22, y}, {78, y}}), PEN + 1, WHITE);
}

void drawLockBody(VectorCanvas& canvas) {
  canvas.fill(Path().addRoundedRect({20, 44}, {60, 44}, 10), WHITE);
  canvas.erase(Path().addCircle({50, 62}, 7).add(Path().addRoundedRect({46.5f, 62}, {7, 15}, 3)));
}

void drawLock(VectorCanvas& canvas) {
  // The legs end at y = 48, 4 units below the body's top at 44, so the body covers their flat
  // ends.
  canvas.stroke(Path().moveTo({32, 48}).lineTo({32, 34}).arc({50, 34}, 18, 180, 360).lineTo({68, 48}), 10, WHITE,
                LineCap::Butt);
  drawLockBody(canvas);
}

void drawUnlock(VectorCanvas& canvas) {
  // The same shackle raised by 8 units. The right leg stops at y = 32 and its round cap at 37,
  // leaving 7 units of air above the body, while the left leg still reaches into it.
  canvas.stroke(Path().moveTo({32, 48}).lineTo({32, 26}).arc({50, 26}, 18, 180, 360).lineTo({68, 32}), 10, WHITE,
                LineCap::Round);
  drawLockBody(canvas);
}

void drawCheck(VectorCanvas& canvas) { canvas.stroke(line({{20, 52}, {41, 73}, {82, 30}}), PEN + 3, WHITE); }

void drawPlus(VectorCanvas& canvas) {
  canvas.stroke(line({{50, 20}, {50, 80}}), PEN + 3, WHITE);
  canvas.stroke(line({{20, 50}, {80, 50}}), PEN + 3, WHITE);
}

void drawInfo(VectorCanvas& canvas) {
  canvas.fill(Path().addCircle({50, 50}, 40), WHITE);
  // Dot and stem are holes in the disc, since a second white shape would vanish against it and a
  // tint colours both alike.
  canvas.erase(Path().addCircle({50, 31}, 7.5f));
  canvas.erase(Path().addRoundedRect({43.5f, 43}, {13, 34}, 5));
}

void drawSkip(VectorCanvas& canvas) {
  // The pen of 8 carries the first tip to x = 50, past the second triangle's left edge at 42, and
  // the second tip to 78, inside the bar. The parts therefore join into one shape.
  roundedPolygon(canvas, {{18, 26}, {46, 50}, {18, 74}}, 8);
  roundedPolygon(canvas, {{46, 26}, {74, 50}, {46, 74}}, 8);
  canvas.fill(Path().addRoundedRect({74, 24}, {10, 52}, 4), WHITE);
}

void drawLeft(VectorCanvas& canvas) { canvas.stroke(line({{62, 18}, {30, 50}, {62, 82}}), PEN + 3, WHITE); }
void drawRight(VectorCanvas& canvas) { canvas.stroke(line({{38, 18}, {70, 50}, {38, 82}}), PEN + 3, WHITE); }

void drawMore(VectorCanvas& canvas) {
  // Three dots in a row: more games, more options.
  for (float x : {22.0f, 50.0f, 78.0f}) canvas.fill(Path().addCircle({x, 50}, 10), WHITE);
}

void drawQuit(VectorCanvas& canvas) {
  // The power sign: what a player reads as "switch the game off".
  canvas.stroke(Path().arc({50, 54}, 31, -55, 235), PEN, WHITE);
  // The arc leaves open the 70 degrees from 235 to 305, centred on straight up at 270, and this
  // bar stands in that gap.
  canvas.stroke(line({{50, 14}, {50, 48}}), PEN, WHITE);
}

void drawTouch(VectorCanvas& canvas) {
  // A finger tapping: ripples round the fingertip.
  canvas.stroke(Path().arc({46, 30}, 16, 195, 345), 5.5f, WHITE);
  canvas.stroke(Path().arc({46, 30}, 27, 200, 340), 5.5f, WHITE);
  canvas.fill(Path().addRoundedRect({39, 26}, {14, 48}, 7), WHITE);
  canvas.fill(Path().addRoundedRect({53, 48}, {12, 28}, 6), WHITE);
  canvas.fill(Path().addRoundedRect({65, 52}, {11, 26}, 5.5f), WHITE);
  // The lower corners use 16, exactly half the palm's height and so the largest radius
  // addRoundedRect allows here.
  canvas.fill(Path().addRoundedRect({30, 60}, {46, 32}, 8, 8, 16, 16), WHITE);
  canvas.fill(ShapeKit::polygon({{39, 66}, {26, 56}, {22, 62}, {32, 76}}), WHITE);
  canvas.stroke(ShapeKit::polygon({{39, 66}, {26, 56}, {22, 62}, {32, 76}}), 6, WHITE);
  // Lines between the fingers keep the hand readable.
  canvas.erase(Path().addRect({52, 48}, {1.8f, 18}));
  // The fingers touch at x = 53 and x = 65, so these narrow cuts must come after the fills. They
  // run on into the palm, whose top is at y = 60.
  canvas.erase(Path().addRect({64.2f, 52}, {1.8f, 14}));
}

void drawTilt(VectorCanvas& canvas) {
  canvas.save();
  // The rotation covers the phone, its screen and its button together; restore() ends it, so the
  // arrows below are placed in unrotated coordinates.
  canvas.concat(Affine::rotate(22.0f, {50, 50}));
  canvas.fill(Path().addRoundedRect({35, 20}, {30, 60}, 7), WHITE);
  canvas.erase(Path().addRoundedRect({40, 27}, {20, 42}, 2));
  canvas.erase(Path().addCircle({50, 74}, 2.5f));
  canvas.restore();
  // Curved arrows round the phone: turn it to steer.
  for (int side = 0; side < 2; ++side) {
    // The two arcs start half a turn apart, one from 200 to 262 degrees at the upper left and one
    // from 20 to 82 at the lower right. Their inner edge at radius 39 clears the phone's corners,
    // which lie within 33.5.
    const float from = side == 0 ? 200.0f : 20.0f;
    const float to = from + 62.0f;
    // A flat end stops level with the base of the arrowhead placed at the same angle.
    canvas.stroke(Path().arc({50, 50}, 42, from, to), 6, WHITE, LineCap::Butt);
    const float a = glm::radians(to);
    const glm::vec2 at = glm::vec2(50, 50) + 42.0f * glm::vec2(std::cos(a), std::sin(a));
    const glm::vec2 ahead(-std::sin(a), std::cos(a)), outward(std::cos(a), std::sin(a));
    roundedPolygon(canvas, {at + outward * 8.0f, at + ahead * 11.0f, at - outward * 8.0f}, 2);
  }
}

}  // namespace

void GlyphIcons::addTo(UiPictureCatalogue& catalogue) {
  const std::pair<const char*, void (*)(VectorCanvas&)> glyphs[] = {
      {"settings", drawGear},   {"pause", drawPause},   {"play", drawPlay},       {"sound_on", drawSoundOn},
      {"sound_off", drawSoundOff}, {"back", drawBack}, {"close", drawClose}, {"home", drawHome},
      {"retry", drawRetry}, {"menu", drawMenu},     {"lock", drawLock},       {"unlock", drawUnlock},
      {"check", drawCheck}, {"plus", drawPlus},     {"info", drawInfo},       {"skip", drawSkip},
      {"arrow_left", drawLeft},   {"arrow_right", drawRight},   {"more", drawMore},   {"quit", drawQuit},       {"touch", drawTouch},
      {"tilt", drawTilt},
  };
  // A glyph has zero borders, unlike the nine-slice panels. Assigning through [] replaces an entry
  // that already has the name.
  for (const auto& [name, draw] : glyphs) catalogue[std::string("icon/") + name] = {{100, 100}, {0, 0, 0, 0}, draw};
}
