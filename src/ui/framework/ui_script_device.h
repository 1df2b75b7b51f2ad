// What a UI script drives: the pointer, the keys and the picture of the game. The window
// feeds its events as a person's would; a headless run queues them on its scripted input.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

struct ThrowGesture;

class UiScriptDevice {
 public:
  virtual ~UiScriptDevice() = default;
  /// The primary pointer in the coming frame, in screen pixels (origin bottom left).
  virtual void pointer(bool down, bool held, bool up, Vector2 screenPixels) = 0;
  /// A key goes down in the coming frame and up in the one after.
  virtual void key(const std::string& name) = 0;
  virtual Vector2 screenSize() const = 0;
  /// Asks for a picture of the coming frame in `file`.
  virtual void requestShot(const std::string& file) = 0;
  /// After that frame: whether the picture was written; else `error` says why.
  virtual bool finishShot(std::string& error) = 0;
  /// The computer throws for the local players (on) or a person does (off); a device
  /// without matches ignores it.
  virtual void autoplay(bool on) { (void)on; }
};

/// What a script's `throw` asks of the match being played, answered by the in-game
/// screen's code (IngameHud::registerAll); unset where no match can run.
struct UiScriptMatch {
  /// Whether the local player's ball waits for a throw now: the player's turn, nothing
  /// open over the lane, no notice or camera flight in the way.
  static inline std::function<bool()> ballPlayable;
  /// Readies the match for `gesture` (touch steering wants the touch control type) and
  /// says where the ball rests now (local x across the foul line).
  static inline std::function<float(const ThrowGesture& gesture)> readyThrow;
};
