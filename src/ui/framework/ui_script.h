// A UI script: what a person would do with the game, one command a line, so tests and
// checks play it by the names of its buttons.
//
//   tap NAME                      the centre of the front-most visible, enabled NAME
//                                 (its centre inside any clipping list that holds it)
//   press X Y                     a tap at a point of the 720 x 1280 reference screen
//   drag X1 Y1 X2 Y2 SECONDS      press, move there in that time, release
//   key Escape|Left|Right|Up|Down|Return|Space|F11
//                                 a key press (Escape is the back key; the arrows move
//                                 the menu focus, Return and Space tap the focused
//                                 button; F11 switches fullscreen in the window)
//   wait SECONDS
//   until screen|popup|scene NAME [TIMEOUT]
//   expect screen NAME | popup NAME | popup none | scene NAME
//   shot FILE                     a picture of the window
//   autoplay on|off               the computer throws for the local players
//   throw X@V[~S]                 waits (up to 60 s of game time) until the local
//                                 player's ball may be thrown, then throws it with a
//                                 finger: released at x X (-1.4..1.4) with sideways
//                                 speed V (-7..7), then steered by holding the left
//                                 (S = -1) or right (S = 1) half; fails when the ball
//                                 never becomes ready
//
// Points are in reference units with the origin at the top left and y going down, as on a
// screenshot of a 720 x 1280 window; on other shapes the reference box sits in the middle
// of the screen, where the UI scaler keeps it. Blank lines and text after '#' are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lane/throw_gesture.h"
#include "platform/core/math.h"

struct UiScriptStep {
  enum class Kind { TAP, PRESS, DRAG, KEY, WAIT, UNTIL, EXPECT, SHOT, AUTOPLAY, THROW };
  enum class Target { SCREEN, POPUP, SCENE };

  Kind kind = Kind::WAIT;
  int line = 0;
  std::string text;     ///< the command as written
  std::string name;     ///< element, key, screen/popup/scene name or file
  Target target = Target::SCREEN;
  Vector2 from{0, 0}, to{0, 0};
  double seconds = 0.0;  ///< drag and wait length, until's and throw's timeout
  ThrowGesture gesture;  ///< throw
};

class UiScript {
 public:
  /// Most a wait, drag or until may take (game seconds): a typo cannot hang a check.
  static constexpr double MAX_SECONDS = 3600.0;
  static constexpr double DEFAULT_TIMEOUT = 30.0;
  /// Most a throw waits for the ball to be ready (game seconds).
  static constexpr double THROW_TIMEOUT = 60.0;
  /// Largest point coordinate a script may give, in reference units.
  static constexpr double MAX_COORDINATE = 100000.0;
  /// What `expect popup none` names.
  static constexpr const char* NONE = "none";

  /// Reads a script; on a bad line returns nothing and `error` says "line N: why".
  static std::optional<UiScript> parse(const std::string& text, std::string& error);
  /// Reads the script file at `path`; on failure `error` is one line ("PATH: line N: why",
  /// or that the file cannot be read).
  static std::optional<UiScript> load(const std::string& path, std::string& error);

  const std::vector<UiScriptStep>& steps() const { return _steps; }

 private:
  std::vector<UiScriptStep> _steps;
};
