// Connects the lane's input dispatcher to the UI: a touch or click that lands on an
// interface element never swings the ball, and the back key goes to the screen manager.
#pragma once

#include <functional>

class UiInputBridge {
 public:
  static void install();
  /// What the back key does while no screen or popup is open (a match without its
  /// in-game screen pauses); null: nothing.
  static inline std::function<void()> backKeyWithoutScreens;
  /// Whether the pointer `fingerId` (or the mouse) is over an element now.
  static bool isPointerOverUi(int fingerId);
};
