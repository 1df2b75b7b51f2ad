/*
 * Makes one row object stand for whichever list row is asked for. Attaching gathers the buttons
 * below the row and records where they and their path segments stand. Each renumbering then
 * computes positions from that record rather than from the current ones, so mirroring back and
 * forth never accumulates. The buttons need their ButtonManager before the row is attached,
 * because the search finds them by that component.
 */
#include "ui/framework/button_index_manager.h"

#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/button_manager.h"

namespace {

void collectButtons(Transform& node, std::vector<ButtonManager*>& found) {
  for (Transform* child : node.children()) {
    if (ButtonManager* button = child->gameObject().getComponent<ButtonManager>()) found.push_back(button);
    collectButtons(*child, found);
  }
}

Vector2 mirrored(Vector2 position, bool mirror) { return {mirror ? -position.x : position.x, position.y}; }

}  // namespace

ButtonIndexManager& ButtonIndexManager::attach(GameObject& row, RectTransform* guideLine, bool isRequireReverse) {
  ButtonIndexManager& manager = row.addComponent<ButtonIndexManager>();
  manager._baseName = row.name();
  manager._guideLine = guideLine;
  manager._isRequireReverse = isRequireReverse;
  collectButtons(row.transform(), manager._buttons);
  manager.recordLayout();
  return manager;
}

void ButtonIndexManager::recordLayout() {
  _buttonPositions.assign(_buttons.size(), Vector2(0, 0));
  _guideLinePositions.assign(_buttons.size(), Vector2(0, 0));
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    // A gap keeps its zero entry, so index i means the same button in all three vectors.
    if (_buttons[i] == nullptr) continue;
    if (const RectTransform* rect = _buttons[i]->gameObject().getComponent<RectTransform>()) _buttonPositions[i] = rect->anchoredPosition;
    if (const RectTransform* segment = _buttons[i]->_guideLine) _guideLinePositions[i] = segment->anchoredPosition;
  }
}

void ButtonIndexManager::setIndex(int index, int maxStage) {
  _index = index;
  if (!_baseName.empty()) gameObject().setName(_baseName + "/" + std::to_string(index));
  const bool mirror = isMirrored();
  if (_guideLine != nullptr) {
    // Taking the absolute value makes the result independent of the side the segment is on now: 40
    // or -40 becomes 40 when mirrored, -40 otherwise.
    const float x = std::abs(_guideLine->anchoredPosition.x);
    _guideLine->anchoredPosition.x = mirror ? x : -x;
    _guideLine->gameObject().setActive(index != 0);
  }
  const int count = getButtonCount();
  for (int i = 0; i < count; ++i) {
    ButtonManager* button = _buttons[static_cast<std::size_t>(i)];
    if (button == nullptr) continue;
    // Gaps use up a number too. With 4 places, row 2 covers 9 to 12; if the second is null, 10 is
    // skipped.
    button->setButton(count * index + i + 1, maxStage);
    if (RectTransform* rect = button->gameObject().getComponent<RectTransform>()) {
      rect->anchoredPosition = mirrored(_buttonPositions[static_cast<std::size_t>(i)], mirror);
    }
    const Vector2 segment = mirrored(_guideLinePositions[static_cast<std::size_t>(i)], mirror);
    button->setGuideLine(segment.x, segment.y);
  }
}
