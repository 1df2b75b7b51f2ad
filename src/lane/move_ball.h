// The ball controller: the player's gesture that aims, swings and releases the ball,
// steering by touch halves or tilt, and the ball's motion in every physics step after
// release (steering pull, extra downward pull, speed-up zones, gutter, landing, the
// visual roll), the follow and gutter cameras, the computer's smooth route, the
// re-enactment of a recorded path and the path samples sent to a versus peer. It also
// carries the ball's items (size, twin ball, ghost ball) and its skin.
//
// The input side is in move_ball_control.cpp, the per-step motion and the timed
// routines in move_ball_motion.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "lane/ball_hooks.h"
#include "match/match_ball.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class AudioSource;
class BallPower;
class RigidBody;

class MoveBall : public Component, public MatchBall {
 public:
  using BallStatus = ::BallStatus;

  /// Seconds per piece of a computer route; seconds between re-enactment samples.
  static constexpr float COMPUTER_SPLIT_TIME = 1.4f;
  static constexpr float MULTI_SPLIT_TIME = 0.2f;
  /// Steering pull limit (units/s²) and sideways release speed limit (units/s).
  static constexpr float BALL_X_LIMIT = 3.5f;
  static constexpr float RELEASE_X_LIMIT = 7.0f;
  /// Default of `_releaseSideways`.
  static constexpr float RELEASE_SPEED_PER_SCREEN = 5.0f;
  /// Downward pull (units/s²) the ball feels while under control, as the lane's obstacles
  /// are laid out for; out of control it falls with the world's gravity like the pins.
  static constexpr float CONTROLLED_GRAVITY = 20.0f;
  /// How long the hook's pull would have gone on: at the pins the ball turns with side
  /// rotation that keeps it hooking for about this long on the deck.
  static constexpr float HOOK_SPIN_SECONDS = 0.3f;
  /// Local x the aim may reach either side of the centre line.
  static constexpr float AIM_X_LIMIT = 1.4f;
  /// Seconds of each half of the computer's and the replay's swing.
  static constexpr float BACKSWING_TIME = 0.5f;
  /// Extra downward pull, units/s taken off the vertical speed in every step.
  static constexpr float EXTRA_PULL = 1.5f;
  /// Forward speed (units/s) below which a rolling ball ends the throw.
  static constexpr float FINISH_SPEED = 8.0f;
  /// The no-limit value of the speed-up cap (2^31).
  static constexpr float NO_SPEED_LIMIT = 2147483648.0f;
  /// Alpha of the ghost ball's material.
  static constexpr float GHOST_ALPHA = 0.3921f;

  /// Scene set-up: the ball's body is on this object; the twin and the power triggers
  /// are separate objects the builder made.
  struct Parts {
    RigidBody* twinBall = nullptr;
    BallPower* ballPower = nullptr;
    BallPower* twinBallPower = nullptr;
    Transform* createPosition = nullptr;  ///< the spawn marker
    Transform* mainCamera = nullptr;      ///< null: no follow camera
    Transform* model = nullptr;           ///< the drawn ball (child), turned by the visual roll
    Transform* twinModel = nullptr;
    AudioSource* audio = nullptr;
  };

  MoveBall();
  ~MoveBall() override;

  void setParts(const Parts& parts) { _parts = parts; }
  void setHooks(BallHooks hooks) { _hooks = std::move(hooks); }

  // Scene values.
  /// Backswing curves (three control points each) for the normal and the big ball.
  std::array<Vector3, 3> _backSwing{Vector3(0, 0.5f, 0), Vector3(0, 0.55f, -1.6f), Vector3(0, 1.9f, -2.4f)};
  std::array<Vector3, 3> _backSwingBig{Vector3(0, 0.75f, 0), Vector3(0, 0.8f, -1.8f), Vector3(0, 2.2f, -2.7f)};
  /// Camera offset from the ball.
  Vector3 _cameraPosition{0, 2.6f, -7.5f};
  /// Forward release speed (units/s) and how fast the steering pull builds (units/s³).
  /// 35 units/s is 7.6 m/s, a bowler's real speed at the pins, and the computer's speed
  /// along its route. The pull builds slowly enough that a 0.25 s tap of steering moves
  /// the ball at the pins by about a pin's width (0.25 units/s sideways, about 0.6 units
  /// by the pins), while a held steer still reaches the full pull within half a second.
  float _speed = 35.0f;
  float _accelerator = 8.0f;
  /// Sideways release speed (units/s) per screen width of the release event's drag: a
  /// small drift of the finger in the flick is a small correction, not a gutter ball.
  float _releaseSideways = RELEASE_SPEED_PER_SCREEN;
  /// Clip names played by the ball.
  std::shared_ptr<const AudioClip> _soundPin, _soundBallThrow, _soundBallRoll, _soundBallGutter, _soundBallGutterRoll;

  // Life cycle.
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // MatchBall.
  void setEvents(MatchBallEvents* events) override { _events = events; }
  BallStatus ballStatus() const override { return _ballStatus; }
  void setBallStatus(BallStatus status) override;
  void reset(bool isResetCamera) override;
  void stopBall() override;
  void ballChanged(int index) override;
  void startBall(float moveX) override;
  void startAi(const std::vector<Vector3>& route) override;
  void replay(const std::vector<Vector3>& path) override;
  bool hasBezierData() const override { return !_list.empty(); }
  float size() const override { return _size; }
  void setSize(float scale) override { setScale(scale); }
  bool isGutter() const override { return _isGutter; }
  void setTwinBall(bool enable) override;
  void setGhostBall(bool enable) override;
  void setMute(bool mute) override;

  // Gesture and steering (move_ball_control.cpp).
  /// The lane touch handler (phase, id, x, y, dx, dy as the input dispatcher sends them).
  void touch(int phase, int id, float x, float y, float dx, float dy);
  void controlTouch(int phase, int id, float x, float y, float dx, float dy);
  void controlTilt();
  /// One steering input: beyond the dead zone of 0.1 only its sign matters.
  void setX(float x);

  // Motion.
  void setScale(float scale);
  void setFollowRoute();
  void setReplay();
  void setBezierPoints(const std::vector<Vector3>& position);
  void setSpeedUp();

  // State (read by tests, the match scene, the renderer).
  float backSwingHeight() const { return _backSwingHeight; }
  float moveX() const { return _moveX; }
  bool isControl() const { return _isControl; }
  int ballDirection = 0;
  int ballType() const { return _ballType; }
  /// Alpha of the ball's material: 1, or GHOST_ALPHA with the ghost ball.
  float alpha() const { return _alpha; }
  bool isTwinShown() const;
  bool isAI() const { return _isAI; }
  bool isReplay() const { return _isReplay; }
  int speedUpLevel() const { return _speedUpLevel; }
  const std::vector<Vector3>& routeList() const { return _list; }
  const std::vector<Vector3>& posList() const { return _posList; }
  RigidBody& body() const { return *_rBody; }
  /// The velocity the ball was last rolled with (under control, or its own once free).
  const Vector3& rolledVelocity() const { return _velocity; }
  /// Seconds since release; the guard that ends a throw whose ball came to rest out of
  /// control (in the pit, among fallen pins) rather than leaving the finish line.
  float secondsSinceRelease() const { return _sinceRelease; }

  /// Seconds a ball out of control may lie still before the throw is closed anyway.
  static constexpr float STALL_SECONDS = 1.5f;
  /// Seconds after release at which a throw is closed whatever the ball does.
  static constexpr float THROW_TIME_LIMIT = 25.0f;

 private:
  // Routines (move_ball_motion.cpp).
  Routine printFoot();
  Routine setSpeedDown();
  Routine gutterCameraMove();
  Routine moveBeforeAiStart();
  void startPreThrow();

  void stepRoll();
  void stepRoute(float dt);
  void stepReplay(float dt);
  void stepFreeRoll(float dt);
  void stepGuards(float dt);
  void placeCamera();
  void driveTo(const Vector3& target, float dt);
  /// Spins the ball as it rolls on the lane at `velocity`, plus side rotation for a hook
  /// of `hookPull` units/s² (the ball and, mirrored, the twin).
  void setRoll(RigidBody& body, const Vector3& velocity, float hookPull) const;
  void holdControlledGravity();
  void finishLine();
  void setForwardSpeed(float vz);
  void moveBall(const Vector3& position);
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume);
  void playLoop(const std::shared_ptr<const AudioClip>& clip);
  int currentPlayer() const;
  const std::array<Vector3, 3>& backSwingCurve() const;

  Parts _parts;
  BallHooks _hooks;
  MatchBallEvents* _events = nullptr;
  RigidBody* _rBody = nullptr;

  BallStatus _ballStatus = BallStatus::STOP;
  float _backSwingHeight = 0.0f;
  float _size = 1.0f;
  Vector3 _position{0, 0, 0};
  float _moveX = 0.0f;
  bool _isControl = false;

  Vector3 _vectorNormalize{0, 0, 0};
  Vector3 _velocity{0, 0, 0};
  Vector3 _velocity_twin{0, 0, 0};
  float _hookPull = 0.0f;  ///< sideways acceleration of the last controlled step (units/s²)
  float _lastVelocityZ = 0.0f;
  Vector3 _lastPosition{0, 0, 0};
  std::vector<Vector3> _posList;
  std::vector<Vector3> _list;
  bool _isAI = false;
  bool _isReplay = false;
  int _count = 0;
  float _time = 1.0f;
  bool _isGutter = false;
  float _speedUpLimit = NO_SPEED_LIMIT;
  int _speedUpLevel = 0;
  bool _isPinSoundAble = true;
  int _ballType = 0;
  float _alpha = 1.0f;
  int _touchListener = 0;
  bool _gutterCameraRunning = false;
  RoutineHandle _preThrow;
  float _sinceRelease = 0.0f;
  float _stillSeconds = 0.0f;
  bool _thrown = false;  ///< released in this throw and not yet closed
  bool _released = false;  ///< released since the last reset (the throw may be closed)
  bool _inPit = false;     ///< has dropped onto the pit's floor since the last reset

  /// Whether the ball is held still where the game puts it: waiting for its throw, and
  /// from its reset to its release (the twin too).
  bool isHeld() const;
  /// Kinematic while held, and while it lies in the pit out of control (until the next
  /// reset); dynamic otherwise.
  void applyHold();
};
