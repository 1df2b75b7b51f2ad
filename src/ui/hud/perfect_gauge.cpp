/*
 * Builds a row of dim star icons, turns the first ones gold and sets a turning marker on the last
 * gold one. init() builds the row and has to come first, because lighting returns while there are
 * no icons and spin() returns while there is no marker. Icons and marker hang below one parent, so
 * the marker can copy an icon's position unchanged.
 */
#include "ui/hud/perfect_gauge.h"

#include <algorithm>
#include <cmath>

#include "content/ui/ui_theme.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/hud/hud_parts.h"

namespace {
const glm::vec4 ICON_OFF = UiTheme::rgb(255, 255, 255, 0.35f);
constexpr float ICON_SPACING = 23.0f;
constexpr float ICON_SIZE = 20.0f;
}  // namespace

PerfectGauge::PerfectGauge(GameObject* area) : _area(area) {
  if (_area == nullptr) return;
  _background = &HudParts::image(*_area, "bg", "panel/round", {0.5f, 0.5f}, {0, 0}, {0, 26},
                                 UiTheme::rgb(10, 8, 40, 0.45f));
  _background->type = Image::Type::SLICED;
}

void PerfectGauge::init(int frames, int strikeCount) {
  _lit = 0;
  _icons.clear();
  if (_area == nullptr) return;
  if (_iconsParent != nullptr) _iconsParent->destroy();
  const int n = std::max(frames, 1);
  const float width = _area->getComponent<RectTransform>()->sizeDelta.x - 20;
  // Ten frames give 12 icons over 11 gaps, so 11 * 23 = 253 wide. In a narrower area the width is
  // capped and the gaps shrink.
  _barWidth = std::min(static_cast<float>(n + 1) * ICON_SPACING, width);
  _background->gameObject().getComponent<RectTransform>()->sizeDelta.x = _barWidth + ICON_SIZE + 8;
  _iconsParent = &HudParts::element(*_area, "icons", {0.5f, 0.5f}, {0, 0}, {_barWidth, ICON_SIZE});
  for (int i = 0; i < n + 2; ++i) {
    // Centred on the parent: at a width of 253 the first icon sits at -126.5 and the last at
    // 126.5.
    const float x = _barWidth / static_cast<float>(n + 1) * static_cast<float>(i) - _barWidth / 2;
    _icons.push_back(&HudParts::image(*_iconsParent, "icon/" + std::to_string(i), "icon/star", {0.5f, 0.5f}, {x, 0},
                                      {ICON_SIZE, ICON_SIZE}, ICON_OFF));
  }
  _marker = &HudParts::image(*_iconsParent, "marker", "fx/shine", {0.5f, 0.5f}, {0, 0}, {40, 40},
                             UiTheme::rgb(255, 236, 160, 0.9f));
  _marker->gameObject().setActive(false);
  setPerfectGage(strikeCount);
}

void PerfectGauge::setPerfectGage(int strikeCount) {
  // With no strikes yet, a row fresh from init() stays dim and its marker hidden.
  if (strikeCount <= 0 || _icons.empty()) return;
  _lit = std::min(strikeCount, iconCount());
  for (int i = 0; i < _lit; ++i) _icons[static_cast<std::size_t>(i)]->color = UiTheme::GOLD;
  _marker->gameObject().setActive(true);
  _marker->gameObject().getComponent<RectTransform>()->anchoredPosition =
      _icons[static_cast<std::size_t>(_lit - 1)]->gameObject().getComponent<RectTransform>()->anchoredPosition;
}

void PerfectGauge::spin(float deltaTime) {
  if (_marker == nullptr || !_marker->gameObject().activeSelf()) return;
  _time += deltaTime;
  // Keeps only the fraction of the current turn: 2.25 s gives 0.25, which is 90 degrees.
  const float percent = _time / SPIN_TIME - std::floor(_time / SPIN_TIME);
  _marker->gameObject().transform().setLocalEulerAngles({0, 0, percent * 360.0f});
}
