// The computer throwing for the local players ("autoplay"): the match scene's AutoBowler
// is switched on or off, and the offline turn notice then taps itself. Scripts and
// the --autoplay flag turn it on; a person plays with it off.
#pragma once

class Scene;

class MatchAutoplay {
 public:
  /// Seconds the computer looks at the offline turn notice before tapping it.
  static constexpr float TURN_NOTICE_TAP_SECONDS = 0.5f;

  static bool on() { return _on; }
  /// Turns it on or off for the running match and the ones after.
  static void set(bool on);
  /// A freshly built match scene follows the setting.
  static void applyTo(Scene& scene);

 private:
  static inline bool _on = false;
};
