// A small UI to test against: an engine with a canvas of 720 x 1280 layout units, and
// helpers that add elements placed in those units.
#pragma once

#include <memory>
#include <string>

#include "platform/render/ui_draw_list.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

struct UiFixture {
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  /// A canvas scaled from the 720 x 1280 reference to a screen of `width` x `height` pixels.
  explicit UiFixture(float width = 720, float height = 1280) {
    canvasObject = &engine.activeScene().createObject("Canvas");
    canvasObject->addComponent<RectTransform>();
    canvasObject->addComponent<CanvasScaler>();
    canvas = &canvasObject->addComponent<Canvas>();
    canvas->setScreenSize(width, height);
  }

  Transform* root() { return &canvasObject->transform(); }

  /// An element of fixed size at `position` from `anchor` of its parent (pivot there too).
  GameObject& element(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    GameObject& object = UiBuilder::element(engine.activeScene(), parent != nullptr ? parent : root(), name);
    object.getComponent<RectTransform>()->place(anchor, position, size);
    return object;
  }

  /// The same with a solid image that catches the pointer.
  GameObject& panel(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    GameObject& object = element(name, anchor, position, size, parent);
    object.addComponent<Image>();
    return object;
  }

  /// Lays out and paints into a fresh list at the screen's own size, without an atlas.
  UiDrawList paint(UiAtlas* atlas = nullptr) {
    UiDrawList list;
    canvas->layout();
    canvas->paint(list, atlas, canvas->screenSize().x, canvas->screenSize().y);
    return list;
  }

  static const UiRect& rectOf(GameObject& object) { return object.getComponent<RectTransform>()->worldRect(); }
};
