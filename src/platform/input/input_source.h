// The raw input of one frame as the platform sees it: touches with their phases and
// finger ids, the mouse buttons and pointer, the back key, the device's acceleration and
// the screen size. A source (scripted here; SDL in the window) fills it at the start of
// each frame; the game reads it through Input.
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/engine.h"

/// Phases of a touch, with the codes the game's touch events carry.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};  ///< pixels, origin at the bottom left, y up
  TouchPhase phase = TouchPhase::Began;
};

/// A step of the menu focus asked for by the d-pad, the stick or the arrow keys.
enum class NavDirection { None, Up, Down, Left, Right };

/// What a game controller and the keyboard's play keys say this frame. Menus read the
/// focus steps and confirm; a match reads the aim, the swing button and the steer.
struct PadFrame {
  NavDirection navigate = NavDirection::None;  ///< one focus step (a press, or its repeat while held)
  bool confirmDown = false;                     ///< A, Enter or Space went down: tap the focused button
  bool pauseDown = false;                       ///< Start went down
  float aim = 0.0f;                             ///< -1 left .. +1 right: stick or d-pad held across
  bool swingHeld = false;                       ///< trigger, A or Space held: swing back; let go to throw
  bool controllerConnected = false;             ///< at least one game controller is plugged in
  /// True when anything a menu or the lane reacts to happened or is held.
  bool active() const { return navigate != NavDirection::None || confirmDown || pauseDown || aim != 0.0f || swingHeld; }
};

/// Everything read in one frame.
struct InputFrame {
  static constexpr int MOUSE_BUTTONS = 3;

  std::vector<Touch> touches;                       ///< fingers down (or lifted) this frame
  Vector3 mousePosition{0, 0, 0};                   ///< pixels, origin at the bottom left
  std::array<bool, MOUSE_BUTTONS> mouseHeld{};      ///< button held now
  std::array<bool, MOUSE_BUTTONS> mouseDown{};      ///< button went down this frame
  std::array<bool, MOUSE_BUTTONS> mouseUp{};        ///< button came up this frame
  bool escapeDown = false;                          ///< the back key went down this frame
  Vector3 acceleration{0, 0, 0};                    ///< device acceleration in g
  PadFrame pad;                                     ///< controller and play keys
  float screenWidth = 720.0f;                       ///< pixels
  float screenHeight = 1280.0f;                     ///< pixels
};

/// A platform part that produces the input of each frame. It takes its turn first in
/// the frame (beginFrame) and installs itself as the source Input reads.
class InputSource : public EngineSystem {
 public:
  ~InputSource() override;
  const InputFrame& frame() const { return _frame; }

 protected:
  InputFrame _frame;
};

/// What the game reads. Without a source every query reads as "nothing pressed" on a
/// 720 x 1280 screen.
class Input {
 public:
  static const InputFrame& current();
  static void install(InputSource* source);
  static InputSource* source();

  static int touchCount() { return static_cast<int>(current().touches.size()); }
  static const Touch& getTouch(int index) { return current().touches.at(static_cast<std::size_t>(index)); }
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vector3 mousePosition() { return current().mousePosition; }
  static bool escapeDown() { return current().escapeDown; }
  static Vector3 acceleration() { return current().acceleration; }
  static const PadFrame& pad() { return current().pad; }
};
