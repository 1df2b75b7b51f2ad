#include "content/ui/panel_art.h"

#include <algorithm>

#include "content/ui/ui_theme.h"

namespace {

using UiTheme::rgb;

/// Grey levels of the tintable pictures (the UI multiplies them by its colour).
glm::vec4 grey(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }

// Middle strip left between the borders: what the UI stretches.
constexpr float MIDDLE = 4.0f;
// Borders of a picture with a shadow reach this far past a corner, so the blur of the
// corner's shadow ends inside them. Without a shadow the border ends where the corner
// does, so a badge as wide as it is tall is a true circle.
constexpr float BORDER_SLACK = 4.0f;

/// Where a face sits in a nine-slice picture and how round it is.
struct FaceLayout {
  float radiusTop;     ///< corner radius of the top corners
  float radiusBottom;  ///< corner radius of the bottom corners
  float padSide = 0;   ///< room beside the face (shadow)
  float padTop = 0;    ///< room above the face (shadow, press depth)
  float padBottom = 0; ///< room below the face (bevel, shadow)

  float slack() const { return padSide > 0.0f ? BORDER_SLACK : 0.0f; }
  glm::vec2 size() const {
    const float r = std::max(radiusTop, radiusBottom);
    return {2.0f * (padSide + r + slack()) + MIDDLE, padTop + padBottom + radiusTop + radiusBottom + 2.0f * slack() + MIDDLE};
  }
  glm::vec4 border() const {
    const float side = padSide + std::max(radiusTop, radiusBottom) + slack();
    return {side, padBottom + radiusBottom + slack(), side, padTop + radiusTop + slack()};
  }
  /// The face's rectangle at the picture's nominal size.
  glm::vec2 faceMin() const { return {padSide, padTop}; }
  glm::vec2 faceSize() const { return size() - glm::vec2(2.0f * padSide, padTop + padBottom); }
  Path face(float down = 0.0f, float shrinkBottom = 0.0f) const {
    return Path().addRoundedRect(faceMin() + glm::vec2(0, down), faceSize() - glm::vec2(0, down + shrinkBottom),
                                 radiusTop, radiusTop, radiusBottom, radiusBottom);
  }
};

UiPicture picture(const FaceLayout& layout, std::function<void(VectorCanvas&, const FaceLayout&)> draw) {
  return {layout.size(), layout.border(), [layout, draw](VectorCanvas& canvas) { draw(canvas, layout); }};
}

// ---- Cards and panels ----

FaceLayout cardLayout() {
  return {UiTheme::RADIUS_CARD, UiTheme::RADIUS_CARD, UiTheme::SHADOW_INSET_CARD_SIDE, UiTheme::SHADOW_INSET_CARD_TOP,
          UiTheme::SHADOW_INSET_CARD_BOTTOM};
}

void drawCard(VectorCanvas& canvas, const FaceLayout& layout) {
  const Path face = layout.face();
  canvas.shadow(face, 12.0f, {0, 6}, rgb(8, 6, 40, 0.42f));
  const float bottom = layout.faceMin().y + layout.faceSize().y;
  // A faint grey along the bottom edge gives the card a little thickness.
  canvas.fill(face, Paint::linear({0, bottom - 14}, {0, bottom}, {{0.0f, grey(1.0f)}, {1.0f, grey(0.93f)}}));
}

void drawRound(VectorCanvas& canvas, const FaceLayout& layout) { canvas.fill(layout.face(), Paint::solid(grey(1))); }

void drawHeader(VectorCanvas& canvas, const FaceLayout& layout) {
  const glm::vec2 min = layout.faceMin(), size = layout.faceSize();
  canvas.fill(layout.face(), Paint::linear({0, min.y}, {0, min.y + layout.radiusTop},
                                           {{0.0f, grey(1.0f)}, {1.0f, grey(0.95f)}}));
  // A slightly darker line under the header where it meets the card.
  canvas.fill(Path().addRect({min.x, min.y + size.y - 2}, {size.x, 2}), Paint::solid(grey(0.8f)));
}

// ---- Buttons ----

constexpr float BEVEL = 8.0f;

FaceLayout buttonLayout(float radius) {
  // A pressed face sinks into the bevel below it, so it needs no room above.
  return {radius, radius, UiTheme::SHADOW_INSET_BUTTON_SIDE, UiTheme::SHADOW_INSET_BUTTON_TOP,
          UiTheme::SHADOW_INSET_BUTTON_BOTTOM};
}

void drawButton(VectorCanvas& canvas, const FaceLayout& layout, bool pressed) {
  // The face rests on a darker bevel; pressing sinks the face onto it, and the button sits
  // closer to the panel, so its shadow tightens.
  const float depth = pressed ? UiTheme::BUTTON_PRESS_DEPTH : 0.0f;
  const Path base = layout.face(depth, -BEVEL);
  if (pressed) {
    canvas.shadow(base, 3.0f, {0, 2}, rgb(8, 6, 40, 0.32f));
  } else {
    canvas.shadow(base, 6.0f, {0, 4}, rgb(8, 6, 40, 0.38f));
  }
  canvas.fill(base, Paint::solid(grey(pressed ? 0.5f : 0.58f)));
  const Path face = layout.face(depth, -depth);
  const float top = layout.faceMin().y + depth;
  const float bottom = top + layout.faceSize().y;
  const float light = pressed ? 0.78f : 0.92f, dark = pressed ? 0.68f : 0.8f;
  canvas.fill(face, Paint::linear({0, top}, {0, bottom}, {{0.0f, grey(light)}, {1.0f, grey(dark)}}));
  // A thin lit edge along the top of the face, and the gloss of a moulded button over its
  // upper half (kept inside the top border, so it keeps its size when the button stretches).
  canvas.save();
  canvas.clip(face);
  canvas.stroke(layout.face(depth + 1.5f, -depth), 2.0f, Paint::solid(grey(1.0f, pressed ? 0.25f : 0.6f)));
  const float glossHeight = (layout.radiusTop + layout.slack()) * 0.9f;
  const float inset = std::min(6.0f, layout.radiusTop * 0.25f);
  canvas.fill(Path().addRoundedRect({layout.faceMin().x + inset, top + 3.0f},
                                    {layout.faceSize().x - 2.0f * inset, glossHeight},
                                    layout.radiusTop - inset, layout.radiusTop - inset, 10, 10),
              Paint::linear({0, top}, {0, top + glossHeight},
                            {{0.0f, grey(1.0f, pressed ? 0.3f : 0.7f)}, {1.0f, grey(1.0f, pressed ? 0.06f : 0.12f)}}));
  canvas.restore();
}

// ---- Bars, frame, badge ----

/// A well sunk into the card: a bar's track, a row or a field inside a panel.
void drawWell(VectorCanvas& canvas, const FaceLayout& layout) {
  const glm::vec2 min = layout.faceMin(), size = layout.faceSize();
  const Path face = layout.face();
  canvas.fill(face, Paint::solid(grey(0.9f)));
  // Sunk into the panel: shaded along its top inside edge.
  canvas.save();
  canvas.clip(face);
  Path outside = Path().addRect(min - glm::vec2(20), size + glm::vec2(40)).add(face);
  canvas.shadow(outside, 3.0f, {0, 2.5f}, grey(0.35f, 0.5f), FillRule::EvenOdd);
  canvas.restore();
}

void drawFill(VectorCanvas& canvas, const FaceLayout& layout) {
  const glm::vec2 min = layout.faceMin(), size = layout.faceSize();
  const Path face = layout.face();
  canvas.fill(face, Paint::linear({0, min.y}, {0, min.y + size.y}, {{0.0f, grey(1.0f)}, {1.0f, grey(0.76f)}}));
  canvas.save();
  canvas.clip(face);
  canvas.fill(Path().addRoundedRect(min + glm::vec2(6, 3), {size.x - 12, 5}, 2.5f), Paint::solid(grey(1.0f, 0.55f)));
  canvas.restore();
}

void drawOutline(VectorCanvas& canvas, const FaceLayout& layout) {
  // 3 units wide, its outer edge on the picture's edge.
  canvas.stroke(Path().addRoundedRect(layout.faceMin() + glm::vec2(1.5f), layout.faceSize() - glm::vec2(3.0f),
                                      layout.radiusTop - 1.5f),
                3.0f, Paint::solid(grey(1.0f)));
}

void drawBadge(VectorCanvas& canvas, const FaceLayout& layout) {
  const glm::vec2 min = layout.faceMin(), size = layout.faceSize();
  canvas.fill(layout.face(), Paint::linear({0, min.y}, {0, min.y + size.y}, {{0.0f, grey(1.0f)}, {1.0f, grey(0.82f)}}));
}

}  // namespace

void PanelArt::addTo(UiPictureCatalogue& catalogue) {
  catalogue["panel/card"] = picture(cardLayout(), drawCard);
  catalogue["panel/round"] = picture({UiTheme::RADIUS_ROUND, UiTheme::RADIUS_ROUND}, drawRound);
  catalogue["panel/header"] = picture({UiTheme::RADIUS_CARD, 0.0f}, drawHeader);
  catalogue["panel/inset"] = picture({UiTheme::RADIUS_ROUND, UiTheme::RADIUS_ROUND}, drawWell);

  const float pillRadius = UiTheme::BUTTON_HEIGHT_SMALL * 0.5f;
  const float circleRadius = UiTheme::CIRCLE_BUTTON_SIZE * 0.5f;
  const std::pair<const char*, float> buttons[] = {
      {"button/primary", UiTheme::RADIUS_BUTTON}, {"button/pill", pillRadius}, {"button/circle", circleRadius}};
  for (const auto& [name, radius] : buttons) {
    catalogue[name] = picture(buttonLayout(radius), [](VectorCanvas& c, const FaceLayout& l) { drawButton(c, l, false); });
    catalogue[std::string(name) + "_pressed"] =
        picture(buttonLayout(radius), [](VectorCanvas& c, const FaceLayout& l) { drawButton(c, l, true); });
  }

  const float barRadius = UiTheme::BAR_HEIGHT * 0.5f;
  catalogue["bar/track"] = picture({barRadius, barRadius}, drawWell);
  catalogue["bar/fill"] = picture({barRadius, barRadius}, drawFill);
  catalogue["frame/box"] = picture({UiTheme::RADIUS_ROUND, UiTheme::RADIUS_ROUND}, drawOutline);
  const float badgeRadius = UiTheme::BADGE_SIZE * 0.5f;
  catalogue["badge/dot"] = picture({badgeRadius, badgeRadius}, drawBadge);
}
