// Touch and mouse to lane touch events; the back key to the screen manager.
#include "input/input_manager.h"

#include "platform/core/time.h"
#include "platform/input/input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {
// Cached result of Instance(); not owned, since the component belongs to its game object.
InputManager* gInstance = nullptr;

constexpr int PHASE_BEGAN = 0;
constexpr int PHASE_MOVED = 1;
constexpr int PHASE_ENDED = 3;
}  // namespace

// Looks in the cache, then the persistent scene, then the active one, and creates a dispatcher
// only if all fail. Needs a current engine.
InputManager& InputManager::Instance() {
  SceneManager& scenes = Engine::current().scenes();
  // The cached dispatcher must belong to the engine running now (tests run several).
  if (gInstance != nullptr && !gInstance->gameObject().isDestroyed()) {
    const Scene* home = &gInstance->gameObject().scene();
    if (home == &scenes.persistentScene() || home == &scenes.activeScene()) return *gInstance;
  }
  InputManager* found = scenes.persistentScene().findComponent<InputManager>(true);
  if (found == nullptr) found = scenes.activeScene().findComponent<InputManager>(true);
  if (found == nullptr) {
    GameObject& object = scenes.activeScene().createObject("InputManager");
    found = &object.addComponent<InputManager>();
    object.dontDestroyOnLoad();
  }
  gInstance = found;
  return *gInstance;
}

// Clears the cache only for the cached instance, so destroying another one leaves it usable.
InputManager::~InputManager() {
  if (gInstance == this) gInstance = nullptr;
}

// The order matters: the screen size comes first because raise() divides by it, with fallbacks
// that avoid a zero, and the pad comes last because it reads the _isClick that the mouse step may
// just have set.
void InputManager::update() {
  const InputFrame& frame = Input::current();
  screenWidth = frame.screenWidth > 0 ? frame.screenWidth : 720.0f;
  screenHeight = frame.screenHeight > 0 ? frame.screenHeight : 1280.0f;
  processTouch();
  processKeys();
  processPad();
}

// Turns pixels into screen fractions: on a 720-pixel width, a move from x = 360 to 432 reports x =
// 0.6 and dx = 0.1. A beginning has no earlier point, so its movement is 0.
void InputManager::raise(int phase, Vector2 position, Vector2 previous) {
  const float dx = phase == PHASE_BEGAN ? 0.0f : (position.x - previous.x) / screenWidth;
  const float dy = phase == PHASE_BEGAN ? 0.0f : (position.y - previous.y) / screenHeight;
  touchEvent(phase, 0, position.x / screenWidth, position.y / screenHeight, dx, dy);
}

void InputManager::processTouch() {
  if (touchEvent.empty()) return;
  if (hasSelectedUi && hasSelectedUi()) return;
  // The mouse is read only while no finger is down, so one gesture cannot arrive from both.
  if (Input::touchCount() == 0) {
    processMouse();
    return;
  }
  const Touch& touch = Input::getTouch(0);
  if (isPointerOverUi && isPointerOverUi(touch.fingerId)) {
    // Later deltas are measured from the last point seen over the element.
    _preTouchPosition = touch.position;
    return;
  }
  switch (touch.phase) {
    case TouchPhase::Began:
      _preTouchPosition = touch.position;
      raise(PHASE_BEGAN, touch.position, touch.position);
      break;
    case TouchPhase::Moved:
      // Raised before the stored point moves on, otherwise the delta would be 0.
      raise(PHASE_MOVED, touch.position, _preTouchPosition);
      _preTouchPosition = touch.position;
      break;
    case TouchPhase::Ended:
      raise(PHASE_ENDED, touch.position, _preTouchPosition);
      _isClick = false;
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      break;
  }
}

void InputManager::processMouse() {
  const Vector3 mouse = Input::mousePosition();
  const Vector2 position(mouse.x, mouse.y);
  for (int button = 0; button < 2; ++button) {
    // Read again for each button, because the first button's pass may have moved the stored point.
    const Vector2 previous(_preMousePosition.x, _preMousePosition.y);
    if (Input::getMouseButtonDown(button) && isPointerOverUi && isPointerOverUi(MOUSE_POINTER)) {
      _mouseOnUi = true;
      continue;
    }
    // After a press over the interface, both buttons are withheld from the lane until a button is
    // released.
    if (_mouseOnUi) {
      if (Input::getMouseButtonUp(button)) _mouseOnUi = false;
      continue;
    }
    if (Input::getMouseButtonDown(button)) {
      _preMousePosition = mouse;
      raise(PHASE_BEGAN, position, position);
      _isClick = true;
    } else if (Input::getMouseButtonUp(button)) {
      raise(PHASE_ENDED, position, previous);
      _isClick = false;
    } else if (Input::getMouseButton(button) && _isClick) {
      // Raised on every frame the button is held, even with a movement of 0. Without _isClick, a
      // hold whose press was not reported here would start moving the ball controls midway.
      raise(PHASE_MOVED, position, previous);
      _preMousePosition = mouse;
    }
  }
}

void InputManager::processKeys() {
  if (Input::escapeDown() && onBackKey) onBackKey();
}

// Gives the pad to an open menu or else to the throw, never to both in one frame.
void InputManager::processPad() {
  const PadFrame& pad = Input::pad();
  const PadThrow::Emit emit = [this](int phase, Vector2 position, Vector2 delta) {
    // Bypasses raise(): the throw's values are passed on as they are, without division by the
    // screen size.
    touchEvent(phase, 0, position.x, position.y, delta.x, delta.y);
  };
  if (menuTakesPad && menuTakesPad()) {
    // Runs on every frame a menu has the pad, so a swing begun before it opened is not carried on
    // after it closes.
    _padThrow.cancel(emit);
    if (onMenuPad && pad.active()) onMenuPad(pad);
    return;
  }
  // Checked before the finger test, so pausing works even while the lane is being touched.
  if (pad.pauseDown && onPauseKey) onPauseKey();
  // A finger on the lane plays the throw; the pad waits until it is lifted.
  if (Input::touchCount() > 0 || _isClick) return;
  const PadThrow::Roll roll = ballRoll ? ballRoll() : PadThrow::Roll::NotRolling;
  // Unscaled time keeps the throw's timing independent of the game's time scale.
  _padThrow.update(pad, Time::unscaledDeltaTime(), roll, emit);
}
