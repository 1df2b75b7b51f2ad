/*
 * Builds the canvas that a scene's UI hangs from and finds its containers again by name. The
 * scaler is added before the safe area is applied, since the safe area writes its stretched
 * resolution into it.
 */
#include "ui/framework/ui_root.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_safearea.h"

GameObject& UiRoot::build(Scene& scene) {
  GameObject& canvasObject = scene.createObject("Canvas");
  canvasObject.setLayer(Layers::UI);
  canvasObject.addComponent<RectTransform>();
  canvasObject.addComponent<CanvasScaler>();
  canvasObject.addComponent<Canvas>();
  UISafearea& safearea = canvasObject.addComponent<UISafearea>();
  // The popup container comes second, so it draws over the screens.
  for (const char* name : {UIManager::SCREEN_CONTAINER, UIManager::POPUP_CONTAINER}) {
    GameObject& container = UiBuilder::element(scene, &canvasObject.transform(), name);
    container.getComponent<RectTransform>()->fillParent();
  }
  // Applied at once so the layout is right before start(), whose own call then does nothing.
  safearea.apply();
  return canvasObject;
}

GameObject* UiRoot::container(bool popups) {
  const char* name = popups ? UIManager::POPUP_CONTAINER : UIManager::SCREEN_CONTAINER;
  Scene& scene = Engine::current().activeScene();
  // Searches the active scene alone and gives null when it has no such container.
  return scene.find(name);
}
