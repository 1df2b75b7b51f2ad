#include "ui/framework/ui_input_bridge.h"

#include "input/input_manager.h"
#include "platform/input/input_source.h"
#include "platform/ui/canvas.h"
#include "ui/framework/ui_manager.h"

bool UiInputBridge::isPointerOverUi(int fingerId) {
  if (fingerId == InputManager::MOUSE_POINTER) {
    const Vector3 mouse = Input::mousePosition();
    return Canvas::isScreenPointOverUi({mouse.x, mouse.y});
  }
  for (const Touch& touch : Input::current().touches) {
    if (touch.fingerId == fingerId) return Canvas::isScreenPointOverUi(touch.position);
  }
  return false;
}

void UiInputBridge::install() {
  InputManager& input = InputManager::Instance();
  input.isPointerOverUi = isPointerOverUi;
  input.onBackKey = [] {
    UIManager& manager = UIManager::Instance();
    if (manager.topScreen() == nullptr && manager.topPopup() == nullptr) {
      if (backKeyWithoutScreens) backKeyWithoutScreens();
      return;
    }
    manager.OnBackKey();
  };
}
