/*
 * Keeps a mark for each pin and a bitmask of the standing pins, with bit 0 for pin 1, and paint()
 * derives a pin's colour from both. The setters move marks only along fixed transitions and then
 * repaint, so the order of calls matters: a pin already marked down cannot become a bonus pin.
 */
#include "ui/hud/pin_visualizer.h"

#include "content/ui/ui_theme.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/hud/hud_parts.h"

namespace {
// Where each pin stands in the triangle, pin 1 at the front (bottom), in pin spacings.
constexpr float PIN_COLUMN[10] = {0, -0.5f, 0.5f, -1, 0, 1, -1.5f, -0.5f, 0.5f, 1.5f};
constexpr float PIN_ROW[10] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
const glm::vec4 STANDING = UiTheme::rgb(255, 255, 255);
constexpr int FULL_RACK = 1023;
// Only the alpha is used, so a fallen bonus pin fades but stays gold.
const glm::vec4 DOWN = UiTheme::rgb(255, 255, 255, 0.22f);
}  // namespace

PinVisualizer::PinVisualizer(GameObject* area) {
  _marks.fill(Mark::NONE);
  if (area == nullptr) return;
  const Vector2 size = area->getComponent<RectTransform>()->sizeDelta;
  // A quarter of the tighter side lets four columns and four rows fit.
  const float step = std::min(size.x / 4.0f, size.y / 4.0f);
  for (int i = 0; i < 10; ++i) {
    // Rows 0 to 3 are shifted by 1.5 to centre the triangle: pin 1 lands at -1.5 steps, the back
    // row at +1.5.
    const Vector2 at{PIN_COLUMN[i] * step, (PIN_ROW[i] - 1.5f) * step};
    _pins[static_cast<std::size_t>(i)] =
        &HudParts::image(*area, "pin/" + std::to_string(i + 1), "icon/pin", {0.5f, 0.5f}, at, {step, step}, STANDING);
  }
}

void PinVisualizer::paint(int pinIndex) {
  Image* pin = _pins[static_cast<std::size_t>(pinIndex)];
  if (pin == nullptr) return;
  // Gold for a bonus pin, faded once it is down.
  const Mark mark = _marks[static_cast<std::size_t>(pinIndex)];
  const bool standing = (_standing & (1 << pinIndex)) != 0;
  pin->color = mark == Mark::BONUS ? UiTheme::GOLD : STANDING;
  if (mark == Mark::CLEAR || !standing) pin->color.a = DOWN.a;
}

void PinVisualizer::reset() {
  _standing = FULL_RACK;
  for (int i = 0; i < 10; ++i) {
    _marks[static_cast<std::size_t>(i)] = Mark::NONE;
    paint(i);
  }
}

void PinVisualizer::setPins(int bitmask) {
  _standing = bitmask;
  for (int i = 0; i < 10; ++i) {
    Mark& mark = _marks[static_cast<std::size_t>(i)];
    const bool standing = (bitmask & (1 << i)) != 0;
    // A bonus pin keeps its mark when it falls; paint() sees the fall in _standing.
    if (!standing && mark != Mark::BONUS) mark = Mark::CLEAR;
    else if (mark == Mark::CLEAR) mark = Mark::NONE;
    paint(i);
  }
}

void PinVisualizer::setBonusPins(int bitmask) {
  for (int i = 0; i < 10; ++i) {
    Mark& mark = _marks[static_cast<std::size_t>(i)];
    const bool bonus = (bitmask & (1 << i)) != 0;
    // After setPins(1022) pin 1 is CLEAR, so setBonusPins(1) leaves it unchanged.
    if (bonus && mark == Mark::NONE) mark = Mark::BONUS;
    else if (!bonus && mark == Mark::BONUS) mark = Mark::NONE;
    paint(i);
  }
}
