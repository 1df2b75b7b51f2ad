// Builds a recycling scroll list of path buttons in code, for lists no template lays out
// (the tools, the benchmarks and the tests build theirs this way): inside a viewport, the
// content with its row objects, each row with its buttons on a zigzag and the path
// segments between them, named as ScrollListNames says. Hooks the list up as a template's
// would be (ScrollListBinding) and gives it a row maker, so a tall window grows its pool.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "ui/framework/scroll_list_binding.h"

class ButtonIndexManager;
class GameObject;
class ScrollController;
class Transform;

struct ScrollListLayout {
  /// Row objects made at first (the pool may grow for a tall window).
  int rowObjects = 6;
  /// Buttons per row.
  int buttonsPerRow = 5;
  /// Layout units.
  float rowHeight = 220.0f;
  Vector2 buttonSize{112.0f, 112.0f};
  /// Across the row, from the first button's centre to the last's; layout units.
  float pathWidth = 520.0f;
  /// Up and down of the zigzag: every other button sits this much higher.
  float zigzag = 50.0f;
  /// Later rows above earlier ones (the content moves down to reveal them).
  bool reverse = false;
  /// Every other row runs the other way, so the path winds.
  bool mirrorOddRows = true;
  /// Element names; buttons are "startGame/n" once numbered, and a tap starts entry n.
  ScrollListNames names;
  glm::vec4 segmentColor{1.0f, 1.0f, 1.0f, 0.55f};
};

class ScrollListBuilder {
 public:
  /// Builds the list inside `viewport` (which gets a clip, if it has none) and returns it.
  static ScrollController& build(GameObject& viewport, const ScrollListLayout& layout);
  /// One more row, the last child of the list's content; the list places it.
  static ButtonIndexManager& buildRow(Transform& content, const ScrollListLayout& layout);
};
