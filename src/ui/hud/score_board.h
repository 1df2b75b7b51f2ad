// One side's row of frame boxes: the frame number, the marks of each ball and the running
// total of every frame, and the side's total. The row scrolls sideways inside its window so
// that the frame after the current one is in view, and grows by a last-frame box when a
// continue adds a frame.
#pragma once

#include <string>
#include <vector>

#include "match/score.h"

class GameObject;
class Text;
class RectTransform;

class ScoreBoard {
 public:
  static constexpr float SMALL_BOX_SIZE = 78.0f;
  static constexpr float BIG_BOX_SIZE = 91.0f;

  /// `viewPort` is the window the strip scrolls in; `isReverse` grows from its right edge.
  ScoreBoard(GameObject* viewPort, Text* totalLabel, bool isReverse);

  /// A fresh row of `frames` boxes, the last one a last-frame box; total "0".
  void reset(int frames);
  /// Writes every mark and total of `scores`; returns the total with the bonus pins.
  int setScore(const std::vector<Score>& scores, int bonusScore);
  /// A continue added a frame: one more last-frame box at the end.
  void addFrameBox();
  /// Scrolls so that the frame after `frame` is in view (`maxFrame` frames in all).
  void setVisibleFrame(int frame, int maxFrame);

  int createdFrameCount() const { return static_cast<int>(_boxes.size()); }
  /// The strip's left edge in the window (0 or less).
  float stripX() const;
  /// What box `frame` shows: its number, ball marks and frame total ("" when none).
  std::string shownNumber(int frame) const;
  std::string shownMark(int frame, int ball) const;
  std::string shownTotal(int frame) const;

 private:
  struct Box {
    GameObject* object = nullptr;
    Text* number = nullptr;
    Text* marks[3] = {nullptr, nullptr, nullptr};
    Text* total = nullptr;
    float width = 0;
  };

  void addBox(bool isLast);
  void placeBoxes();
  float viewWidth() const;

  GameObject* _viewPort;
  GameObject* _content = nullptr;
  Text* _totalLabel;
  bool _isReverse;
  int _defaultFrames = 0;
  float _positionX = 0;
  std::vector<Box> _boxes;
};
