/*
 * Builds a strip of frame boxes inside a window object and writes a player's marks and totals into
 * it. reset throws the old strip away and calls addBox for each frame; addBox advances _positionX,
 * which is both the left edge of the next box and the width of the whole strip. placeBoxes then
 * sets the strip's start, and setVisibleFrame and addFrameBox shift it sideways later. A reset
 * must have built the strip before the others have anything to work on: until then scrolling and
 * growing return at once, and setScore finds no boxes.
 */
#include "ui/hud/score_board.h"

#include <algorithm>

#include "content/ui/ui_theme.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/hud/frame_marks.h"
#include "ui/hud/hud_parts.h"

namespace {
// Alternate boxes are shaded apart so a long row still reads frame by frame.
const glm::vec4 BOX_EVEN = UiTheme::rgb(255, 255, 255);
const glm::vec4 BOX_ODD = UiTheme::rgb(214, 222, 244);
const glm::vec4 MARK_STRIKE = UiTheme::rgb(242, 61, 79);
}  // namespace

ScoreBoard::ScoreBoard(GameObject* viewPort, Text* totalLabel, bool isReverse)
    : _viewPort(viewPort), _totalLabel(totalLabel), _isReverse(isReverse) {}

float ScoreBoard::viewWidth() const {
  if (_viewPort == nullptr) return 0.0f;
  return _viewPort->getComponent<RectTransform>()->sizeDelta.x;
}

// The box list and _positionX are cleared before the loop because addBox derives the index and the
// x of a new box from them. The old box pointers belong to the destroyed strip and must not
// outlive it. A count below 1 still gives one box, which is then the wide last one.
void ScoreBoard::reset(int frames) {
  if (_viewPort == nullptr) return;
  if (_content != nullptr) _content->destroy();
  _boxes.clear();
  _positionX = 0;
  _defaultFrames = std::max(frames, 1);
  const float height = _viewPort->getComponent<RectTransform>()->sizeDelta.y;
  _content = &HudParts::element(*_viewPort, "content", {0, 0.5f}, {0, 0}, {0, height});
  for (int i = 0; i < _defaultFrames; ++i) addBox(i == _defaultFrames - 1);
  placeBoxes();
  if (_totalLabel != nullptr) _totalLabel->setText("0");
}

// Needs _content, which it reads without a check; both callers make sure of it. Ten frames make a
// strip of 9 * 78 + 91 = 793.
void ScoreBoard::addBox(bool isLast) {
  const int index = static_cast<int>(_boxes.size());
  const float width = isLast ? BIG_BOX_SIZE : SMALL_BOX_SIZE;
  const float height = _content->getComponent<RectTransform>()->sizeDelta.y;
  Box box;
  box.width = width;
  box.object = &HudParts::element(*_content, "frame/" + std::to_string(index), {0, 0.5f}, {_positionX, 0},
                                  {width, height});
  Image& face = box.object->addComponent<Image>();
  face.setSprite("panel/inset");
  face.type = Image::Type::SLICED;
  face.color = index % 2 == 0 ? BOX_EVEN : BOX_ODD;
  face.raycastTarget = false;
  box.number = &HudParts::text(*box.object, "number", 18, {0.5f, 1}, {0, -2}, {width - 8, 22}, UiTheme::TEXT_MUTED);
  box.number->setText(std::to_string(index + 1));
  // The last frame can hold three balls. In a narrower box the third mark pointer stays null, and
  // its readers test for that.
  const int balls = isLast ? 3 : 2;
  const float cell = (width - 8) / static_cast<float>(balls);
  for (int ball = 0; ball < balls; ++ball) {
    // Offset of the cell's centre from the box's centre, inside a margin of 4 on both sides. A box
    // 78 wide has cells of 35, so its two marks sit at -17.5 and 17.5.
    const float x = 4 + cell * (static_cast<float>(ball) + 0.5f) - width * 0.5f;
    box.marks[ball] = &HudParts::text(*box.object, "mark/" + std::to_string(ball), 24, {0.5f, 0.5f}, {x, 6},
                                      {cell, 30}, UiTheme::TEXT);
  }
  box.total = &HudParts::text(*box.object, "total", 26, {0.5f, 0}, {0, 4}, {width - 8, 32}, UiTheme::TEXT);
  _boxes.push_back(box);
  _positionX += width;
  _content->getComponent<RectTransform>()->sizeDelta.x = _positionX;
}

// Runs again after each added box, because in a reversed row a wider strip moves the x of the
// boxes already there.
void ScoreBoard::placeBoxes() {
  RectTransform* strip = _content->getComponent<RectTransform>();
  const float w = viewWidth();
  if (!_isReverse) {
    strip->anchoredPosition.x = 0;
    return;
  }
  // A row on the right side reads from its right edge.
  strip->anchoredPosition.x = std::max(w - _positionX, 0.0f);
  float right = _positionX;
  for (Box& box : _boxes) {
    // Box 0 takes the right end and later boxes go leftwards: with widths 78 and 91 the strip is
    // 169 wide, box 0 starts at 91 and box 1 at 0.
    right -= box.width;
    box.object->getComponent<RectTransform>()->anchoredPosition.x = right;
  }
}

void ScoreBoard::addFrameBox() {
  if (_content == nullptr) return;
  // The box that was last until now keeps its greater width and its three mark cells; only a new
  // one is appended.
  addBox(true);
  placeBoxes();
  const float w = viewWidth();
  if (_positionX > w) _content->getComponent<RectTransform>()->anchoredPosition.x = -(_positionX - w);
}

void ScoreBoard::setVisibleFrame(int frame, int maxFrame) {
  if (_content == nullptr) return;
  // Frames count from 0, so frame + 2 boxes cover the current one and the next. The limit by the
  // created boxes keeps the index below in range when maxFrame is larger.
  const int n = std::min(frame + 2, std::min(maxFrame, createdFrameCount()));
  float needed = 0;
  for (int i = 0; i < n; ++i) needed += _boxes[static_cast<std::size_t>(i)].width;
  // Shifts left just far enough for the needed boxes and stays at 0 while they fit. With a window
  // of 400 and frame 5 of ten, seven boxes need 546, so x is -146.
  float x = std::min(viewWidth() - needed, 0.0f);
  if (_isReverse) x = std::max(viewWidth() - _positionX, 0.0f) - x;
  _content->getComponent<RectTransform>()->anchoredPosition.x = x;
}

// Rewrites every box from the whole score list instead of adding the latest ball, so boxes without
// marks are blanked and nothing stays from an earlier call. The returned sum ignores a negative
// bonus.
int ScoreBoard::setScore(const std::vector<Score>& scores, int bonusScore) {
  const BoardMarks marks = boardMarks(scores);
  for (std::size_t frame = 0; frame < _boxes.size(); ++frame) {
    Box& box = _boxes[frame];
    const FrameMarks* shown = frame < marks.frames.size() ? &marks.frames[frame] : nullptr;
    for (int ball = 0; ball < 3; ++ball) {
      if (box.marks[ball] == nullptr) continue;
      const std::string mark = shown != nullptr ? shown->ball[ball] : "";
      box.marks[ball]->setText(mark);
      // The colour is set on each pass, since a cell that showed a strike may hold an ordinary
      // mark next time.
      box.marks[ball]->color = mark == "X" || mark == "/" ? MARK_STRIKE : UiTheme::TEXT;
    }
    // A negative total stands for a frame without a total to show and leaves the field blank.
    box.total->setText(shown != nullptr && shown->total >= 0 ? std::to_string(shown->total) : "");
  }
  if (_totalLabel != nullptr) _totalLabel->setText(totalLabel(marks.runningTotal, bonusScore));
  return marks.runningTotal + std::max(bonusScore, 0);
}

float ScoreBoard::stripX() const {
  return _content != nullptr ? _content->getComponent<RectTransform>()->anchoredPosition.x : 0.0f;
}

std::string ScoreBoard::shownNumber(int frame) const {
  if (frame < 0 || frame >= createdFrameCount()) return "";
  return _boxes[static_cast<std::size_t>(frame)].number->text;
}

std::string ScoreBoard::shownMark(int frame, int ball) const {
  if (frame < 0 || frame >= createdFrameCount() || ball < 0 || ball > 2) return "";
  const Text* mark = _boxes[static_cast<std::size_t>(frame)].marks[ball];
  // The third ball of a two-ball box has no text object and reads as empty.
  return mark != nullptr ? mark->text : "";
}

std::string ScoreBoard::shownTotal(int frame) const {
  if (frame < 0 || frame >= createdFrameCount()) return "";
  return _boxes[static_cast<std::size_t>(frame)].total->text;
}
