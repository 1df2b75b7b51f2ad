// The one stream of touch events the lane controls listen to, made from the platform's
// raw touches and mouse, and the back key routed to the screen manager.
//
// Events: (phase, id, x, y, dx, dy) with phase Began 0 / Moved 1 / Ended 3, id always 0
// (only the first finger counts; a controller's throw comes as that finger too), x and y as fractions of the screen (origin bottom
// left), dx and dy the movement since the last reported point in the same fractions.
#pragma once

#include <functional>

#include "platform/core/delegate.h"
#include "platform/core/math.h"
#include "input/pad_throw.h"
#include "platform/scene/component.h"

class InputManager : public Component {
 public:
  using TouchEvent = Delegate<int, int, float, float, float, float>;
  using KeyEvent = Delegate<int>;

  /// The process-wide dispatcher: the scene's own, else a new object "InputManager" kept
  /// across scene loads.
  static InputManager& Instance();

  ~InputManager() override;
  void update() override;

  /// Lane touch handlers, called in subscription order.
  TouchEvent touchEvent;
  /// Key handlers may subscribe; no key event is ever raised (the back key goes to the
  /// screen manager only).
  KeyEvent keyEvent;

  // Queries the UI toolkit answers; until it is installed nothing is over the UI.
  /// True when the touch with this finger id (MOUSE_POINTER for the mouse) is over an
  /// interface element.
  std::function<bool(int fingerId)> isPointerOverUi;
  static constexpr int MOUSE_POINTER = -1;
  /// True while some interface element is selected (a focused text field).
  std::function<bool()> hasSelectedUi;
  /// The screen manager's back-key handler.
  std::function<void()> onBackKey;
  /// True while a menu (a screen or popup) takes the controller and play keys: their
  /// focus steps and taps go to `onMenuPad` and nothing swings the ball.
  std::function<bool()> menuTakesPad;
  std::function<void(const PadFrame&)> onMenuPad;
  /// Whether the ball rolls now and how it takes steering; null: it never rolls (no
  /// match), and the pad only aims and swings.
  std::function<PadThrow::Roll()> ballRoll;
  /// Start with no menu open (a match pauses).
  std::function<void()> onPauseKey;

  /// Pixels, refreshed every frame (720 x 1280 until the first frame).
  float screenWidth = 720.0f;
  float screenHeight = 1280.0f;

  Vector2 preTouchPosition() const { return _preTouchPosition; }
  bool isClick() const { return _isClick; }

 private:
  void processTouch();
  void processMouse();
  void processKeys();
  void processPad();
  void raise(int phase, Vector2 position, Vector2 previous);

  Vector2 _preTouchPosition{0, 0};
  Vector3 _preMousePosition{0, 0, 0};
  bool _isClick = false;
  // A mouse press that began over an interface element belongs to it until released.
  bool _mouseOnUi = false;
  PadThrow _padThrow;
};
