// A headless UI with a stage-path scroll list: an engine on the virtual clock, a finger
// played from a script, a canvas scaled from the 720 x 1280 reference, and the list in a
// viewport that leaves room above and below, as the stage select does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/scripted_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "profile/player_info.h"
#include "ui/framework/button_index_manager.h"
#include "ui/framework/button_manager.h"
#include "ui/framework/scroll_controller.h"
#include "ui/framework/scroll_list_builder.h"

struct ScrollListFixture {
  /// Room left above and below the viewport in layout units (a 1000-unit viewport at the
  /// reference size).
  static constexpr float TOP_BAR = 180.0f;
  static constexpr float BOTTOM_BAR = 100.0f;

  Engine engine;
  ScriptedInputSource input{engine};
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  GameObject* viewport = nullptr;
  ScrollController* list = nullptr;

  /// A canvas alone: the test lays out its own list and sets `viewport` and `list`.
  struct BareCanvas {};
  explicit ScrollListFixture(BareCanvas, Vector2 screen = {720, 1280}) {
    PlayerInfo::Instance().resetToFresh();
    input.setScreenSize(screen.x, screen.y);
    canvasObject = &engine.activeScene().createObject("Canvas");
    canvasObject->addComponent<RectTransform>();
    canvasObject->addComponent<CanvasScaler>();
    canvas = &canvasObject->addComponent<Canvas>();
    canvas->setScreenSize(screen.x, screen.y);
  }

  /// The list built in code inside a viewport that leaves the bars free.
  explicit ScrollListFixture(const ScrollListLayout& layout = {}, Vector2 screen = {720, 1280})
      : ScrollListFixture(BareCanvas{}, screen) {
    viewport = &UiBuilder::element(engine.activeScene(), &canvasObject->transform(), "viewport");
    RectTransform* rect = viewport->getComponent<RectTransform>();
    rect->fillParent();
    rect->setOffsetMin({0, BOTTOM_BAR});
    rect->setOffsetMax({0, -TOP_BAR});
    list = &ScrollListBuilder::build(*viewport, layout);
  }

  /// Runs after every frame (checks that must hold all the way).
  std::function<void()> afterEachFrame;

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.runFrame();
      if (afterEachFrame) afterEachFrame();
    }
  }
  /// Screen pixels per layout unit.
  float scale() const { return canvas->scaleFactor(); }
  float V() const { return list->_viewPort->rectSize().y; }
  float H() const { return list->_rectTransform->rectSize().y; }
  float y() const { return list->contentY(); }
  /// How far down the list the content is, in layout units from its very start (the
  /// renumbering folded back in), whatever the list's direction.
  float scrolled() const {
    const float sign = list->_isReverse ? -1.0f : 1.0f;
    return static_cast<float>(list->_index) * list->_height + sign * y();
  }

  /// A finger pressed at layout point `from`, moved by `step` layout units (y up) each
  /// frame for `moves` frames, then held still for `holdFrames`, then lifted. The first
  /// move is made large enough to pass the drag threshold.
  void drag(Vector2 from, float step, int moves, int holdFrames = 0) {
    const float k = scale();
    Vector2 at = from * k;
    input.queueTouch(TouchPhase::Began, at.x, at.y);
    frames(1);
    for (int i = 0; i < moves; ++i) {
      at.y += step * k;
      input.queueTouch(TouchPhase::Moved, at.x, at.y);
      frames(1);
    }
    for (int i = 0; i < holdFrames; ++i) {
      input.queueTouch(TouchPhase::Stationary, at.x, at.y);
      frames(1);
    }
    input.queueTouch(TouchPhase::Ended, at.x, at.y);
    frames(1);
  }
  /// Press and lift at a screen point (pixels).
  void tapScreen(Vector2 pixels) {
    input.queueTouch(TouchPhase::Began, pixels.x, pixels.y);
    frames(1);
    input.queueTouch(TouchPhase::Ended, pixels.x, pixels.y);
    frames(1);
  }
  /// The middle of the viewport in layout units.
  Vector2 middle() const { return list->_viewPort->worldRect().center(); }
};
