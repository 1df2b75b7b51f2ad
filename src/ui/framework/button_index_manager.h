// One row of a recycling scroll list: a fixed set of buttons laid out on a zigzag path.
// The list renumbers the row instead of making new ones: `setIndex` makes it stand for
// another list row, tells each button the number it now stands for and, on every other
// row when the row asks for it, mirrors the path left to right.
//
// The row's element is renamed "NAME/index" (NAME as the template named it), its buttons
// "NAME/number" (see ButtonManager).
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class ButtonManager;
class RectTransform;

class ButtonIndexManager : public Component {
 public:
  /// Makes `row` a list row: every ButtonManager at or below it, depth first, is one of
  /// its buttons in path order, and their positions as they stand now are the unmirrored
  /// layout. `guideLine` is the segment joining this row to the previous one, or null.
  static ButtonIndexManager& attach(GameObject& row, RectTransform* guideLine, bool isRequireReverse);

  /// The list row this object stands for (0-based).
  int _index = 0;
  /// Mirror the row horizontally when its list row is odd.
  bool _isRequireReverse = false;
  /// The row's buttons in path order; an entry may be null (a gap in the path).
  std::vector<ButtonManager*> _buttons;
  /// Anchored position of each button in an unmirrored row.
  std::vector<Vector2> _buttonPositions;
  /// Anchored position of each button's path segment in an unmirrored row.
  std::vector<Vector2> _guideLinePositions;
  /// The segment joining this row to the previous one, or null.
  RectTransform* _guideLine = nullptr;

  /// Makes the row stand for list row `index`; its buttons show entries
  /// count * index + 1 ... count * index + count of a list of `maxStage`.
  void setIndex(int index, int maxStage);
  /// Number of button places in the row (gaps included).
  int getButtonCount() const { return static_cast<int>(_buttons.size()); }

  /// Records the buttons' current positions (and their segments') as the unmirrored
  /// layout; `attach` does it, a screen that moves buttons in code calls it again.
  void recordLayout();
  bool isMirrored() const { return _isRequireReverse && (_index % 2 != 0); }

 private:
  std::string _baseName;
};
