// Game time as every component reads it: scaled and unscaled frame time, the time
// scale that stands a match still, time since the scene was loaded.
//
// The frame loop owns one TimeState and advances it; Time reads the state of the loop
// that is running now.
#pragma once

/// The clocks of one running game. Seconds throughout.
struct TimeState {
  double time = 0.0;                 ///< scaled seconds since start-up
  double unscaledTime = 0.0;         ///< real (unscaled) seconds since start-up
  double levelLoadTime = 0.0;        ///< `time` when the current scene was loaded
  float deltaTime = 0.0f;            ///< scaled seconds of the current frame (or fixed step)
  float unscaledDeltaTime = 0.0f;    ///< unscaled seconds of the current frame
  float timeScale = 1.0f;            ///< 0 stands a match still; 1 is normal speed
  float fixedDeltaTime = 0.02f;      ///< seconds of one physics step
  long long frameCount = 0;          ///< frames begun since start-up
  long long fixedStepCount = 0;      ///< physics steps done since start-up
  bool inFixedStep = false;          ///< true while fixedUpdate and the physics step run
};

class Time {
 public:
  /// Scaled seconds of this frame; inside a fixed step, the fixed step's scaled length.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  /// 0 halts scaled time (and every scaled wait); negative values are treated as 0.
  static void setTimeScale(float scale);
  static double time();
  static double realtimeSinceStartup();
  static double timeSinceLevelLoad();
  static long long frameCount();

  /// The state Time reads; the frame loop installs its own while it runs.
  static TimeState& state();
  static void install(TimeState* state);
};
