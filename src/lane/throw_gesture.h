// A scripted player's throw through the real touch path: finger down, drag down for a
// full backswing, drag sideways to aim, flick up to release with a sideways speed, and
// optionally hold a half of the screen to steer the rolling ball. Used by tests and by
// the simulator's scripted throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScriptedInputSource;

struct ThrowGesture {
  /// Local x across the foul line where the ball is released, -1.4..1.4.
  float x = 0.0f;
  /// Sideways speed at release (units/s), -7..7.
  float v = 0.0f;
  /// Touch steering held during the roll: -1 left half, 0 none, 1 right half.
  int steer = 0;
  /// Frames the steering finger is held.
  int steerFrames = 240;

  /// Queues the gesture on `input`, starting next frame, for a ball resting at local x
  /// `ballX`. The release flick moves the aim by its own sideways motion too, so the aim
  /// drag allows for it.
  void queue(ScriptedInputSource& input, float ballX = 0.0f) const;
  /// Frames the gesture takes, steering included.
  int frames() const;

  /// One token "X@V" or "X@V~S"; nothing (and `error` set) when malformed or out of range.
  static std::optional<ThrowGesture> parse(std::string_view token, std::string& error);
  /// A comma-separated list of tokens.
  static std::optional<std::vector<ThrowGesture>> parseList(std::string_view list, std::string& error);
};
