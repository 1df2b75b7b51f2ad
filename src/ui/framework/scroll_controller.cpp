#include "ui/framework/scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_source.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "profile/player_info.h"
#include "ui/framework/button_index_manager.h"

namespace {

/// The primary pointer's press and release this frame: the first finger, else the
/// left mouse button (as the canvas reads it).
struct PointerEdges {
  bool down = false;
  bool up = false;
};

PointerEdges primaryPointer() {
  const InputFrame& input = Input::current();
  if (!input.touches.empty()) {
    const TouchPhase phase = input.touches.front().phase;
    return {phase == TouchPhase::Began, phase == TouchPhase::Ended || phase == TouchPhase::Canceled};
  }
  return {input.mouseDown[0], input.mouseUp[0]};
}

}  // namespace

// ---- Set-up ----

ScrollController& ScrollController::attach(GameObject& content, RectTransform& viewport) {
  ScrollController& list = content.addComponent<ScrollController>();
  list._viewPort = &viewport;
  list._rectTransform = content.getComponent<RectTransform>();
  for (Transform* child : content.transform().children()) {
    if (ButtonIndexManager* row = child->gameObject().getComponent<ButtonIndexManager>()) list._indexManager.push_back(row);
  }
  if (content.getComponent<Graphic>() == nullptr) {
    // Fully transparent: the painter draws nothing for it, the hit test still finds it.
    content.addComponent<Image>().color = {0, 0, 0, 0};
  }
  list.relayout();
  list.takeRowHeight();
  return list;
}

void ScrollController::takeRowHeight() {
  if (_height > 0.0f || _indexManager.empty()) return;
  if (const RectTransform* row = _indexManager.front()->gameObject().getComponent<RectTransform>()) {
    _height = row->rectSize().y > 0.0f ? row->rectSize().y : row->sizeDelta.y;
  }
}

void ScrollController::relayout() {
  for (Transform* up = &transform(); up != nullptr; up = up->parent()) {
    if (Canvas* canvas = up->gameObject().getComponent<Canvas>()) {
      canvas->layout();
      return;
    }
  }
}

float ScrollController::viewportHeight() const { return _viewPort != nullptr ? _viewPort->rectSize().y : 0.0f; }

float ScrollController::contentHeight() const {
  if (_rectTransform == nullptr) return 0.0f;
  return _rectTransform->rectSize().y > 0.0f ? _rectTransform->rectSize().y : _rectTransform->sizeDelta.y;
}

float ScrollController::contentY() const { return _rectTransform != nullptr ? _rectTransform->anchoredPosition.y : 0.0f; }

void ScrollController::setContentY(float y) {
  if (_rectTransform != nullptr) _rectTransform->anchoredPosition = {0.0f, y};
}

void ScrollController::moveContent(float dy) {
  if (_rectTransform != nullptr) _rectTransform->anchoredPosition.y += dy;
}

float ScrollController::canvasToContent() const {
  // The content moves in its parent's frame; a scaled panel (a popup's opening tween)
  // must still keep it under the finger.
  const Transform* parent = transform().parent();
  const RectTransform* frame = parent != nullptr ? parent->gameObject().getComponent<RectTransform>() : nullptr;
  const float scale = frame != nullptr ? frame->worldScale().y : 1.0f;
  return std::abs(scale) > 1e-6f ? 1.0f / scale : 1.0f;
}

void ScrollController::updateMaxIndex() {
  // A list shorter than the rows still starts at row 0 (extra rows show nothing).
  _maxIndex = std::max(0, _rowTotal - static_cast<int>(_indexManager.size()));
  _index = std::clamp(_index, 0, _maxIndex);
}

void ScrollController::growPoolToViewport() {
  if (!rowMaker || _height <= 0.0f || _indexManager.empty() || _rectTransform == nullptr) return;
  const float viewport = viewportHeight();
  // The content must cover the viewport and one row more, so that renumbering by a row
  // never shows its edge between the ends of the list.
  const float needed = viewport + _height;
  float height = contentHeight();
  if (viewport <= 0.0f || height >= needed) return;
  while (height < needed) {
    RectTransform* last = _indexManager.back()->gameObject().getComponent<RectTransform>();
    ButtonIndexManager* row = rowMaker(*this);
    RectTransform* placed = row != nullptr ? row->gameObject().getComponent<RectTransform>() : nullptr;
    if (placed == nullptr || last == nullptr) {
      Log::warning("scroll list: the row maker made no row");
      rowMaker = nullptr;
      break;
    }
    placed->anchoredPosition = last->anchoredPosition + Vector2(0.0f, _isReverse ? _height : -_height);
    _rectTransform->sizeDelta.y += _height;
    height += _height;
    _indexManager.push_back(row);
  }
  relayout();
  updateMaxIndex();
  init();
}

// ---- Jumps and numbering ----

void ScrollController::setScroll(int maxStage, int rowCount) {
  relayout();
  takeRowHeight();
  rowCount = std::max(rowCount, 1);
  _rowTotal = static_cast<int>(static_cast<float>(maxStage) / static_cast<float>(rowCount) + 0.999f);
  _maxStage = maxStage;
  growPoolToViewport();
  updateMaxIndex();
  // The row holding the next stage to play comes near the top.
  const int perRow = _indexManager.empty() ? 0 : _indexManager.front()->getButtonCount();
  const int progressRow = perRow > 0 ? PlayerInfo::Instance().clearLevel() / perRow - 1 : 0;
  scrollToIndex(std::max(progressRow, 0));
}

void ScrollController::scrollToIndex(int index) {
  _deltaValue = 0.0f;
  _isSpringBackZero = _isSpringBackMax = false;
  _index = std::max(index, 0);
  if (_maxIndex < _index) {
    // Beyond the last place the rows can be renumbered to: scroll the content instead,
    // as far as its own range goes.
    const float range = std::max(contentHeight() - viewportHeight(), 0.0f);
    const float c = std::min(_height * static_cast<float>(_index - _maxIndex), range);
    setContentY(_isReverse ? -c : c);
    _index = _maxIndex;
  } else {
    setContentY(0.0f);
  }
  init();
}

void ScrollController::init() {
  for (std::size_t i = 0; i < _indexManager.size(); ++i) _indexManager[i]->setIndex(_index + static_cast<int>(i), _maxStage);
  _applyIndex = _index;
}

// ---- The pointer ----

void ScrollController::onPointerDown(const PointerEvent&) {
  _isDrag = true;
  _deltaValue = 0.0f;
}

void ScrollController::onPointerUp(const PointerEvent&) { _isDrag = false; }

void ScrollController::onBeginDrag(const PointerEvent& event) {
  _isDrag = true;
  // The movement before the press became a drag was not handed on; take it now so the
  // content stays under the finger.
  const float before = (event.position.y - event.pressPosition.y) - event.delta.y;
  moveContent(before * canvasToContent());
}

void ScrollController::onDrag(const PointerEvent& event) {
  const float dy = event.delta.y * canvasToContent();
  moveContent(dy);
  _deltaValue = dy;
  _movedThisFrame = true;
}

// ---- Each frame ----

void ScrollController::readPointer(float& y) {
  const PointerEdges pointer = primaryPointer();
  if (pointer.down) {
    _isDrag = true;
    _deltaValue = 0.0f;
  } else if (pointer.up) {
    _isDrag = false;
    fling(y);
  } else if (!_isDrag) {
    fling(y);
  }
  // A finger that came to rest lets go without throwing the list.
  if (_isDrag) {
    _stillSeconds = _movedThisFrame ? 0.0f : _stillSeconds + Time::unscaledDeltaTime();
    if (_stillSeconds >= HOLD_STILL_SECONDS) _deltaValue = 0.0f;
  } else {
    _stillSeconds = 0.0f;
  }
  _movedThisFrame = false;
}

void ScrollController::fling(float& y) {
  y += _deltaValue;
  _deltaValue *= FRICTION;
}

void ScrollController::endSprings(float& y, float V, float H) {
  // A finger holding the content keeps it where it is; only the spring ends.
  if (_isSpringBackZero && (_isReverse ? y <= 0.0f : y >= 0.0f)) {
    _isSpringBackZero = false;
    _deltaValue = 0.0f;
    if (!_isDrag) y = 0.0f;
  }
  const float end = _isReverse ? V - H : H - V;
  if (_isSpringBackMax && (_isReverse ? y >= end : y <= end)) {
    _isSpringBackMax = false;
    _deltaValue = 0.0f;
    if (!_isDrag) y = end;
  }
}

void ScrollController::renumber(float& y) {
  if (_height <= 0.0f) return;
  const float h = _height;
  if (!_isReverse) {
    while (y < 0.0f && _index > 0) {
      y += h;
      --_index;
    }
    while (y > h && _index < _maxIndex) {
      y -= h;
      ++_index;
    }
  } else {
    while (y > 0.0f && _index > 0) {
      y -= h;
      --_index;
    }
    while (y < -h && _index < _maxIndex) {
      y += h;
      ++_index;
    }
  }
  _index = std::clamp(_index, 0, _maxIndex);
}

void ScrollController::limitEnds(float& y, float V, float H) {
  const float sign = _isReverse ? -1.0f : 1.0f;
  // Start of the list.
  if (sign * y < 0.0f) {
    if (_isSpring) {
      _isSpringBackZero = true;
      _deltaValue = sign * _springValue;
    } else {
      y = 0.0f;
    }
  }
  // End of the list: only the last place of the rows has an end to reach.
  if (V < H) {
    const float end = H - V;
    if (sign * y > end && _index >= _maxIndex) {
      if (_isSpring) {
        _isSpringBackMax = true;
        _deltaValue = -sign * _springValue;
      } else {
        y = sign * end;
      }
    }
  } else if (sign * y > 0.0f) {
    y = 0.0f;
  }
}

void ScrollController::update() {
  if (_rectTransform == nullptr || _viewPort == nullptr) return;
  takeRowHeight();
  growPoolToViewport();
  const float V = viewportHeight(), H = contentHeight();
  float y = contentY();
  readPointer(y);
  endSprings(y, V, H);
  renumber(y);
  limitEnds(y, V, H);
  setContentY(y);
  if (_index != _applyIndex) init();
}
