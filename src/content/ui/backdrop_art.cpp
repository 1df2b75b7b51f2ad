#include "content/ui/backdrop_art.h"

#include <cmath>

#include "content/ui/shape_kit.h"
#include "content/ui/ui_theme.h"

namespace {

using UiTheme::rgb;

// ---- The alley's geometry, in units of the 720 x 1280 screen ----
constexpr float WIDTH = 720.0f;
constexpr float HEIGHT = 1280.0f;
/// Where the lanes' lines meet: a little above the pin decks, so the lanes run long.
constexpr glm::vec2 VANISH{360.0f, 250.0f};
/// The far end of the lanes (the pin decks) and the masking hood hanging over them.
constexpr float DECK_Y = 460.0f;
constexpr float HOOD_TOP = 336.0f;
constexpr float HOOD_BOTTOM = 418.0f;
/// Across the bottom edge of the screen: one lane bed, its gutters, and the capping
/// between neighbouring lanes. The player stands on the middle lane.
constexpr float LANE_WIDTH = 380.0f;
constexpr float GUTTER_WIDTH = 44.0f;
constexpr float CAPPING_WIDTH = 60.0f;
constexpr float LANE_PERIOD = LANE_WIDTH + 2.0f * GUTTER_WIDTH + CAPPING_WIDTH;

/// The point at height `y` on the floor line that crosses the bottom edge at `xBottom`.
glm::vec2 onFloor(float xBottom, float y) {
  const float depth = (y - VANISH.y) / (HEIGHT - VANISH.y);
  return {VANISH.x + (xBottom - VANISH.x) * depth, y};
}

/// A strip of floor between two lines through the vanishing point, from the decks down.
Path floorStrip(float leftBottom, float rightBottom, float farY = DECK_Y) {
  return ShapeKit::polygon({onFloor(leftBottom, farY), onFloor(rightBottom, farY), onFloor(rightBottom, HEIGHT),
                            onFloor(leftBottom, HEIGHT)});
}

Paint vertical(float top, float bottom, const std::vector<ColorStop>& stops) {
  return Paint::linear({0, top}, {0, bottom}, stops);
}

void drawBackWall(VectorCanvas& canvas) {
  // Down to the decks only: the floor covers the rest.
  canvas.fill(Path().addRect({0, 0}, {WIDTH, DECK_Y + 2}),
              vertical(0, DECK_Y, {{0.0f, rgb(10, 12, 46)}, {0.6f, rgb(30, 24, 92)}, {1.0f, rgb(56, 32, 120)}}));
  // The warm wash of the pin-deck lights on the wall behind the hood.
  canvas.fill(Path().addEllipse({360, 380}, 460, 190),
              Paint::radial({360, 380}, 460, 190, {{0.0f, rgb(196, 90, 230, 0.55f)}, {1.0f, rgb(196, 90, 230, 0.0f)}}));
  // Ceiling panels receding toward the decks.
  for (int i = 0; i < 4; ++i) {
    const float y = 64.0f + 62.0f * static_cast<float>(i) - 6.0f * static_cast<float>(i * i);
    canvas.fill(Path().addRect({0, y}, {WIDTH, 2.0f}), Paint::solid(rgb(120, 110, 220, 0.10f)));
  }
}

struct Lamp {
  glm::vec2 at;
  float size;
};
constexpr Lamp LAMPS[] = {{{84, 36}, 1.0f},   {{276, 30}, 1.0f},  {{444, 30}, 1.0f},  {{636, 36}, 1.0f},
                          {{182, 150}, 0.7f}, {{304, 146}, 0.7f}, {{416, 146}, 0.7f}, {{538, 150}, 0.7f},
                          {{262, 226}, 0.5f}, {{360, 224}, 0.5f}, {{458, 226}, 0.5f}};

void drawLamps(VectorCanvas& canvas) {
  for (const Lamp& lamp : LAMPS) {
    const float r = 70.0f * lamp.size;
    canvas.fill(Path().addCircle(lamp.at, r), Paint::radial(lamp.at, r, {{0.0f, rgb(190, 220, 255, 0.55f)},
                                                                         {0.25f, rgb(150, 170, 255, 0.22f)},
                                                                         {1.0f, rgb(150, 170, 255, 0.0f)}}));
    canvas.fill(Path().addEllipse(lamp.at, 13.0f * lamp.size, 7.0f * lamp.size), Paint::solid(rgb(255, 255, 255, 0.95f)));
  }
}

void drawBeams(VectorCanvas& canvas) {
  // Soft cones from the front row of lamps, falling across the lanes.
  for (int i = 0; i < 4; ++i) {
    const Lamp& lamp = LAMPS[i];
    const float spread = (lamp.at.x - 360.0f) * 0.35f;
    const Path beam = ShapeKit::polygon({lamp.at + glm::vec2(-16, 0), lamp.at + glm::vec2(16, 0),
                                         {lamp.at.x + spread + 150, 1040}, {lamp.at.x + spread - 150, 1040}});
    canvas.fill(beam, vertical(lamp.at.y, 1040, {{0.0f, rgb(200, 210, 255, 0.16f)}, {1.0f, rgb(200, 210, 255, 0.0f)}}));
  }
}

/// Middle of lane `k` at the bottom edge (0 is the player's lane).
float laneCentre(int k) { return 360.0f + LANE_PERIOD * static_cast<float>(k); }

void drawDecks(VectorCanvas& canvas) {
  // The lit strip under the hood where the pins stand.
  canvas.fill(Path().addRect({0, HOOD_BOTTOM}, {WIDTH, DECK_Y - HOOD_BOTTOM}),
              vertical(HOOD_BOTTOM, DECK_Y, {{0.0f, rgb(70, 44, 120)}, {1.0f, rgb(150, 110, 170)}}));
  for (int k = -2; k <= 2; ++k) {
    const float c = laneCentre(k);
    const glm::vec2 left = onFloor(c - LANE_WIDTH * 0.5f, DECK_Y), right = onFloor(c + LANE_WIDTH * 0.5f, DECK_Y);
    const glm::vec2 centre((left.x + right.x) * 0.5f, DECK_Y - 20.0f);
    const float width = right.x - left.x;
    canvas.fill(Path().addEllipse(centre, width * 0.9f, 34),
                Paint::radial(centre, width * 0.9f, 34, {{0.0f, rgb(255, 236, 220, 0.9f)}, {1.0f, rgb(255, 220, 240, 0.0f)}}));
    // The rack: four rows, the back row highest and smallest.
    const float spacing = width * 0.2f;
    for (int row = 3; row >= 0; --row) {
      const float baseY = DECK_Y - 6.0f - 4.0f * static_cast<float>(row);
      const float height = (34.0f - 1.5f * static_cast<float>(row)) * (k == 0 ? 1.0f : 0.94f);
      for (int i = 0; i <= row; ++i) {
        const float x = centre.x + (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * spacing;
        ShapeKit::drawPin(canvas, {x, baseY}, height, 0.0f);
      }
    }
  }
}

void drawHood(VectorCanvas& canvas) {
  const Path hood = Path().addRect({0, HOOD_TOP}, {WIDTH, HOOD_BOTTOM - HOOD_TOP});
  canvas.shadow(hood, 10.0f, {0, 8}, rgb(4, 2, 20, 0.7f));
  canvas.fill(hood, vertical(HOOD_TOP, HOOD_BOTTOM, {{0.0f, rgb(44, 30, 112)}, {1.0f, rgb(22, 16, 66)}}));
  // One panel per lane, each with a glowing ring where an alley puts its lane number.
  for (int k = -2; k <= 2; ++k) {
    const float left = onFloor(laneCentre(k) - LANE_PERIOD * 0.5f, DECK_Y).x;
    const float right = onFloor(laneCentre(k) + LANE_PERIOD * 0.5f, DECK_Y).x;
    const float mid = (left + right) * 0.5f;
    canvas.fill(Path().addRect({left - 1.5f, HOOD_TOP + 6}, {3, HOOD_BOTTOM - HOOD_TOP - 12}),
                Paint::solid(rgb(10, 6, 40, 0.6f)));
    const Path ring = Path().addCircle({mid, 377}, 20);
    const glm::vec4 glow = k == 0 ? rgb(255, 170, 60) : rgb(90, 220, 255);
    canvas.shadow(ShapeKit::star({mid, 378}, 16, 7), 6, {0, 0}, glm::vec4(glm::vec3(glow), 0.8f));
    canvas.stroke(ring, 3.5f, Paint::solid(glm::vec4(glm::vec3(glow), 0.75f)));
    canvas.fill(ShapeKit::star({mid, 378}, 13, 5.5f), Paint::solid(rgb(255, 250, 235)));
  }
  // Neon trim along the hood's edges: magenta above, cyan below.
  const std::pair<float, glm::vec4> trims[] = {{HOOD_TOP + 3, rgb(255, 80, 200)}, {HOOD_BOTTOM - 3, rgb(60, 220, 255)}};
  for (const auto& [y, colour] : trims) {
    const Path line = Path().addRect({0, y - 2}, {WIDTH, 4});
    canvas.shadow(line, 9, {0, 0}, glm::vec4(glm::vec3(colour), 0.9f));
    canvas.fill(line, Paint::solid(glm::mix(colour, glm::vec4(1), 0.55f)));
  }
}

void drawLaneMarks(VectorCanvas& canvas, float c, float brightness) {
  const float left = c - LANE_WIDTH * 0.5f;
  // Boards: faint seams running to the pins, filled as one shape (one pass over the lane).
  Path seams;
  for (int i = 1; i < 20; ++i) {
    const float x = left + LANE_WIDTH * static_cast<float>(i) / 20.0f;
    seams.add(floorStrip(x - 0.6f, x + 0.6f));
  }
  canvas.fill(seams, Paint::solid(rgb(90, 40, 40, 0.16f * brightness)));
  // Aiming arrows in a V, the middle one farthest, and the row of dots nearer the foul line.
  const glm::vec4 arrow = rgb(110, 230, 255, 0.85f * brightness);
  for (int i = -3; i <= 3; ++i) {
    const float x = c + static_cast<float>(i) * LANE_WIDTH / 8.0f;
    const float y = 808.0f + 26.0f * static_cast<float>(std::abs(i));
    const float depth = (y - VANISH.y) / (HEIGHT - VANISH.y);
    const glm::vec2 tip = onFloor(x, y - 22.0f * depth), baseL = onFloor(x - 9.0f, y), baseR = onFloor(x + 9.0f, y);
    const Path mark = ShapeKit::polygon({tip, baseR, baseL});
    canvas.shadow(mark, 4, {0, 0}, glm::vec4(glm::vec3(arrow), 0.6f * brightness));
    canvas.fill(mark, Paint::solid(arrow));
  }
  for (int i = -4; i <= 4; ++i) {
    if (i == 0) continue;
    const glm::vec2 p = onFloor(c + static_cast<float>(i) * LANE_WIDTH / 10.0f, 1150.0f);
    canvas.fill(Path().addEllipse(p, 4.5f, 2.4f), Paint::solid(rgb(110, 230, 255, 0.7f * brightness)));
  }
}

void drawLane(VectorCanvas& canvas, int k) {
  const float c = laneCentre(k);
  const float half = LANE_WIDTH * 0.5f;
  const float brightness = k == 0 ? 1.0f : 0.62f;
  auto shade = [&](int r, int g, int b) { return rgb(r, g, b) * glm::vec4(brightness, brightness, brightness, 1); };
  // Capping between lanes and the gutters beside this one.
  canvas.fill(floorStrip(c + half + GUTTER_WIDTH, c + half + GUTTER_WIDTH + CAPPING_WIDTH),
              vertical(DECK_Y, HEIGHT, {{0.0f, rgb(60, 40, 110)}, {1.0f, rgb(34, 22, 80)}}));
  for (float side : {-1.0f, 1.0f}) {
    const float inner = c + side * half, outer = c + side * (half + GUTTER_WIDTH);
    canvas.fill(floorStrip(std::min(inner, outer), std::max(inner, outer)),
                vertical(DECK_Y, HEIGHT, {{0.0f, rgb(30, 22, 70)}, {1.0f, rgb(12, 8, 36)}}));
    // The gutter's rounded bottom catches a line of light.
    const float lit = c + side * (half + GUTTER_WIDTH * 0.55f);
    canvas.stroke(Path().moveTo(onFloor(lit, DECK_Y)).lineTo(onFloor(lit, HEIGHT)), 2.0f,
                  Paint::solid(rgb(150, 140, 255, 0.22f * brightness)), LineCap::Butt);
  }
  // The lane bed: maple lit from the deck, darker toward the player.
  const Path bed = floorStrip(c - half, c + half);
  canvas.fill(bed, vertical(DECK_Y, HEIGHT, {{0.0f, shade(250, 214, 178)},
                                             {0.25f, shade(214, 150, 112)},
                                             {1.0f, shade(150, 84, 76)}}));
  // Everything on the bed lies between its edges, so none of it needs a clip.
  drawLaneMarks(canvas, c, brightness);
  // The deck's light mirrored in the oiled lane: a long bright streak down the middle.
  canvas.fill(floorStrip(c - half * 0.55f, c + half * 0.55f),
              vertical(DECK_Y, 1000, {{0.0f, rgb(255, 246, 236, 0.6f * brightness)}, {1.0f, rgb(255, 230, 230, 0.0f)}}));
  canvas.fill(floorStrip(c - half * 0.12f, c + half * 0.12f),
              vertical(DECK_Y, 760, {{0.0f, rgb(255, 255, 255, 0.5f * brightness)}, {1.0f, rgb(255, 255, 255, 0.0f)}}));
}

void drawFloor(VectorCanvas& canvas) {
  canvas.fill(Path().addRect({0, DECK_Y}, {WIDTH, HEIGHT - DECK_Y}), Paint::solid(rgb(20, 14, 56)));
  for (int k = -2; k <= 2; ++k) drawLane(canvas, k);
  // Where the lanes meet the decks, a shadow under the pits' edge.
  canvas.fill(Path().addRect({0, DECK_Y}, {WIDTH, 12}),
              vertical(DECK_Y, DECK_Y + 12, {{0.0f, rgb(20, 10, 50, 0.7f)}, {1.0f, rgb(20, 10, 50, 0.0f)}}));
}

/// Out-of-focus lights floating in the air of the hall.
void drawBokeh(VectorCanvas& canvas) {
  const glm::vec4 colours[] = {rgb(90, 220, 255), rgb(255, 110, 210), rgb(255, 210, 110), rgb(170, 150, 255)};
  std::uint32_t seed = 0x9E3779B9u;
  auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return static_cast<float>(seed % 10000u) / 10000.0f;
  };
  for (int i = 0; i < 26; ++i) {
    const glm::vec2 at(next() * WIDTH, 20.0f + next() * 560.0f);
    const float r = 5.0f + next() * 16.0f;
    const glm::vec4 colour = colours[i % 4];
    const float alpha = 0.12f + next() * 0.22f;
    canvas.fill(Path().addCircle(at, r), Paint::radial(at, r, {{0.0f, glm::vec4(glm::vec3(colour), alpha)},
                                                               {0.7f, glm::vec4(glm::vec3(colour), alpha * 0.7f)},
                                                               {1.0f, glm::vec4(glm::vec3(colour), 0.0f)}}));
  }
}

void drawAtmosphere(VectorCanvas& canvas) {
  const Path screen = Path().addRect({0, 0}, {WIDTH, HEIGHT});
  // Haze where the lanes meet the decks, so the far end glows rather than ends.
  canvas.fill(Path().addRect({0, DECK_Y - 10}, {WIDTH, 220}),
              vertical(DECK_Y - 10, DECK_Y + 210, {{0.0f, rgb(120, 80, 200, 0.35f)}, {1.0f, rgb(120, 80, 200, 0.0f)}}));
  // The lower half calms into the theme's violet, where menus put their buttons.
  const glm::vec4 bottom = UiTheme::BACKDROP_BOTTOM;
  canvas.fill(Path().addRect({0, 640}, {WIDTH, HEIGHT - 640}), vertical(640, HEIGHT, {{0.0f, glm::vec4(glm::vec3(bottom), 0.0f)},
                                             {0.55f, glm::vec4(glm::vec3(bottom), 0.55f)},
                                             {1.0f, glm::vec4(glm::vec3(bottom), 0.88f)}}));
  canvas.fill(screen, Paint::radial({360, 560}, 620, 900, {{0.0f, rgb(6, 4, 28, 0.0f)},
                                                           {0.7f, rgb(6, 4, 28, 0.18f)},
                                                           {1.0f, rgb(6, 4, 28, 0.7f)}}));
}

void drawMenuBackdrop(VectorCanvas& canvas) {
  drawBackWall(canvas);
  drawLamps(canvas);
  drawFloor(canvas);
  drawDecks(canvas);
  drawHood(canvas);
  drawBeams(canvas);
  drawBokeh(canvas);
  drawAtmosphere(canvas);
}

void drawDim(VectorCanvas& canvas) { canvas.fill(Path().addRect({0, 0}, {16, 16}), Paint::solid({1, 1, 1, 1})); }

}  // namespace

void BackdropArt::addTo(UiPictureCatalogue& catalogue) {
  catalogue["bg/menu"] = {{WIDTH, HEIGHT}, {0, 0, 0, 0}, drawMenuBackdrop};
  catalogue["bg/dim"] = {{16, 16}, {0, 0, 0, 0}, drawDim};
}
