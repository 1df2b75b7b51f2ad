/*
 * Lays out a list of path buttons by hand and turns it into a working scroll list. build() clips
 * the viewport, creates the content and fills it through buildRow(), then attaches the scroll
 * controller and hands it buildRow() again as the maker of further rows. Within a row,
 * buttonPosition() is the one source of coordinates for buttons and segments, so the path always
 * meets the buttons. Sibling order matters, because later siblings draw over earlier ones.
 */
#include "ui/framework/scroll_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "ui/framework/button_index_manager.h"
#include "ui/framework/scroll_controller.h"

namespace {

/// Spans the parent's width at its top edge (its bottom edge when reversed).
void spanAcross(RectTransform& rect, bool atBottom, float y, float height) {
  // Anchors and pivot share this edge, so y is the distance from the parent's edge to the row's
  // own matching edge, and a width of 0 in sizeDelta means exactly the parent's width.
  const float edge = atBottom ? 0.0f : 1.0f;
  rect.anchorMin = {0.0f, edge};
  rect.anchorMax = {1.0f, edge};
  rect.pivot = {0.5f, edge};
  rect.anchoredPosition = {0.0f, y};
  rect.sizeDelta = {0.0f, height};
}

/// A dot of the path, drawn behind the buttons and never taking a tap.
RectTransform& segment(GameObject& row, const std::string& name, Vector2 at, const ScrollListLayout& layout) {
  GameObject& dot = UiBuilder::element(row.scene(), &row.transform(), name);
  auto* rect = dot.getComponent<RectTransform>();
  rect->place({0.5f, 0.5f}, at, {28.0f, 28.0f});
  Image& image = dot.addComponent<Image>();
  image.color = layout.segmentColor;
  image.raycastTarget = false;
  return *rect;
}

// Centre of button i, measured from the row's centre. With 5 buttons, a path of 520 and a zigzag
// of 50 the step is 130, so x runs -260, -130, 0, 130, 260 and y alternates -25, 25, -25, 25, -25.
Vector2 buttonPosition(int i, const ScrollListLayout& layout) {
  // A single button has no gaps to divide by; it gets step 0 and is centred below.
  const float step = layout.buttonsPerRow > 1 ? layout.pathWidth / static_cast<float>(layout.buttonsPerRow - 1) : 0.0f;
  const float x = -0.5f * layout.pathWidth + step * static_cast<float>(i);
  const float y = (i % 2 == 0 ? -0.5f : 0.5f) * layout.zigzag;
  return {layout.buttonsPerRow > 1 ? x : 0.0f, y};
}

void stageButton(GameObject& row, int i, const ScrollListLayout& layout) {
  GameObject& object = UiBuilder::element(row.scene(), &row.transform(), layout.names.button);
  object.getComponent<RectTransform>()->place({0.5f, 0.5f}, buttonPosition(i, layout), layout.buttonSize);
  object.addComponent<Image>();
  object.addComponent<Button>();
  GameObject& label = UiBuilder::element(row.scene(), &object.transform(), "number");
  label.getComponent<RectTransform>()->fillParent();
  Text& text = label.addComponent<Text>();
  text.fontSize = layout.buttonSize.y * 0.36f;
  text.raycastTarget = false;
}

}  // namespace

ButtonIndexManager& ScrollListBuilder::buildRow(Transform& content, const ScrollListLayout& layout) {
  GameObject& row = UiBuilder::element(content.gameObject().scene(), &content, layout.names.row);
  // The new row is already a child of the content here, so it must not count itself. The third row
  // has 2 before it and, at height 220, lands at -440, or at 440 when reversed.
  const int rowsBefore = content.childCount() - 1;
  const float y = (layout.reverse ? 1.0f : -1.0f) * layout.rowHeight * static_cast<float>(rowsBefore);
  spanAcross(*row.getComponent<RectTransform>(), layout.reverse, y, layout.rowHeight);

  // The joining segment sits halfway between the previous row's last button and this
  // row's first, which stand on the same side; the row flips that side when mirrored.
  const Vector2 first = buttonPosition(0, layout), last = buttonPosition(layout.buttonsPerRow - 1, layout);
  // Half a row towards the previous one: up normally, down when reversed. With the default sizes
  // the segment sits at (-260, -25 + 110), which is (-260, 85).
  const float toPrevious = (layout.reverse ? -0.5f : 0.5f) * layout.rowHeight;
  segment(row, layout.names.joining, {-std::abs(first.x), (first.y + last.y) * 0.5f + toPrevious}, layout);
  // Segments first, so the buttons draw over them; the first button has none.
  for (int i = 1; i < layout.buttonsPerRow; ++i) {
    // Midway between neighbours: buttons at (-260, -25) and (-130, 25) give (-195, 0).
    segment(row, layout.names.segment, (buttonPosition(i - 1, layout) + buttonPosition(i, layout)) * 0.5f, layout);
  }
  for (int i = 0; i < layout.buttonsPerRow; ++i) stageButton(row, i, layout);
  return ScrollListBinding::bindRow(row, layout.names, layout.mirrorOddRows);
}

ScrollController& ScrollListBuilder::build(GameObject& viewport, const ScrollListLayout& layout) {
  if (viewport.getComponent<RectMask>() == nullptr) viewport.addComponent<RectMask>();
  GameObject& content = UiBuilder::element(viewport.scene(), &viewport.transform(), "content");
  // At least one row object is built, even when the layout asks for none.
  const int rows = std::max(layout.rowObjects, 1);
  spanAcross(*content.getComponent<RectTransform>(), layout.reverse, 0.0f, layout.rowHeight * static_cast<float>(rows));
  for (int i = 0; i < rows; ++i) buildRow(content.transform(), layout);
  ScrollController& list = ScrollController::attach(content, *viewport.getComponent<RectTransform>());
  list._isReverse = layout.reverse;
  // The layout is captured by copy, since the maker may run long after the caller's layout is
  // gone.
  list.rowMaker = [layout](ScrollController& owner) { return &buildRow(owner.transform(), layout); };
  return list;
}
