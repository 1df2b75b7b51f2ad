// Connects the lane's input dispatcher to the UI: a touch or click that lands on an
// interface element never swings the ball, and the back key goes to the screen manager.
// A game controller and the play keys work the menus: while a screen or popup is open
// their focus steps and taps go to the front-most popup (else the top screen), and Start
// there is the back key (it resumes from the pause popup).
#pragma once

#include <functional>

#include "input/pad_throw.h"
#include "platform/input/input_source.h"

class UiInputBridge {
 public:
  static void install();
  /// What the back key does while no screen or popup is open (a match without its
  /// in-game screen pauses); null: nothing.
  static inline std::function<void()> backKeyWithoutScreens;
  /// What Start does while no screen or popup is open (a match pauses); null: nothing.
  static inline std::function<void()> pauseKeyWithoutScreens;
  /// Whether the match's ball rolls and how it steers (see InputManager::ballRoll).
  static inline std::function<PadThrow::Roll()> ballRoll;
  /// The pad's focus steps and taps in the menus, as the bridge handles them.
  static void menuPad(const PadFrame& pad);
  /// Whether the pointer `fingerId` (or the mouse) is over an element now.
  static bool isPointerOverUi(int fingerId);
};
