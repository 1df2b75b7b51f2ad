/*
 * Plugs the UI into the input manager through callbacks, so the input code can ask about menus and
 * pass keys on. install() sets the callbacks; the pad ones share focusScope(), which decides both
 * whether menus take the pad and where its steps land. The back key goes to the screen manager, or
 * to a hook when nothing is open.
 */
#include "ui/framework/ui_input_bridge.h"

#include "input/input_manager.h"
#include "platform/input/input_source.h"
#include "platform/core/frame_pacer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_focus.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"

bool UiInputBridge::isPointerOverUi(int fingerId) {
  if (fingerId == InputManager::MOUSE_POINTER) {
    const Vector3 mouse = Input::mousePosition();
    return Canvas::isScreenPointOverUi({mouse.x, mouse.y});
  }
  for (const Touch& touch : Input::current().touches) {
    if (touch.fingerId == fingerId) return Canvas::isScreenPointOverUi(touch.position);
  }
  // A finger that is not among the current touches counts as not over the UI.
  return false;
}

namespace {
// The focus lives in the front-most popup, else in the top screen.
UIScreen* focusScope() {
  UIManager& manager = UIManager::Instance();
  // A popup takes the focus unconditionally; a screen must ask for it through takesPadFocus().
  if (UIScreen* popup = manager.topPopup()) return popup;
  UIScreen* screen = manager.topScreen();
  return screen != nullptr && screen->takesPadFocus() ? screen : nullptr;
}
}  // namespace

void UiInputBridge::menuPad(const PadFrame& pad) {
  UIScreen* scope = focusScope();
  if (scope == nullptr) return;
  bool changed = false;
  // The call stands left of the ||, so it runs whatever changed already holds.
  if (pad.navigate != NavDirection::None) changed = UiFocus::move(scope->transform(), pad.navigate) || changed;
  if (pad.confirmDown) changed = UiFocus::confirm(scope->transform()) || changed;
  // The popup is looked up afresh, because the confirm above may have closed it.
  if (pad.pauseDown && UIManager::Instance().topPopup() != nullptr) {
    UIManager::Instance().OnBackKey();
    changed = true;
  }
  if (changed) FramePacer::global().requestRedraw();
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
  input.menuTakesPad = [] { return focusScope() != nullptr; };
  input.onMenuPad = menuPad;
  // The hooks are read at each call, so they can be set or replaced after install().
  input.ballRoll = [] { return ballRoll ? ballRoll() : PadThrow::Roll::NotRolling; };
  input.onPauseKey = [] {
    if (pauseKeyWithoutScreens) pauseKeyWithoutScreens();
  };
}
