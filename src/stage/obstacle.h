// An obstacle on a stage lane: a template chosen by its type, moving by one of six
// actions in every physics step (kinematic motion of its Transform), with an optional
// push volume that shoves the player's ball.
//
// Children by name: "Body" carries the model (a frame file's rotation and scale apply
// to it), "Target" is the optional far end of a MOVE path, and the Body's children
// named "Shutter..." are the shutter parts, in sibling order.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class GameObject;

class Obstacle : public Component {
 public:
  enum class ObstacleType {
    JUMP_2 = 0,
    JUMP_4 = 1,
    LADDER_1 = 2,
    LADDER_2 = 3,
    PILLAR_1 = 4,
    PILLAR_2 = 5,
    PILLAR_3 = 6,
    PILLAR_4 = 7,
    PILLAR_V = 8,
    SPIN_1 = 9,
    SPIN_2 = 10,
    SPIN_3 = 11,
    SPEED_1 = 12,
    SPEED_2 = 13,
    SHUTTER_1 = 14,
    SHUTTER_2 = 15,
    SHUTTER_3 = 16,
  };
  enum class ObstacleActionType { NONE = 0, MOVE = 1, WAKEUP_DOWN = 2, ROTATE = 3, SHUTTER = 4, SHUTTER2 = 5 };

  static constexpr int TYPE_COUNT = 17;
  static constexpr int ACTION_COUNT = 6;
  static constexpr std::array<const char*, TYPE_COUNT> TYPE_NAMES = {
      "JUMP_2",   "JUMP_4", "LADDER_1", "LADDER_2", "PILLAR_1", "PILLAR_2", "PILLAR_3",  "PILLAR_4",  "PILLAR_V",
      "SPIN_1",   "SPIN_2", "SPIN_3",   "SPEED_1",  "SPEED_2",  "SHUTTER_1", "SHUTTER_2", "SHUTTER_3"};
  static constexpr std::array<const char*, ACTION_COUNT> ACTION_NAMES = {"NONE",   "MOVE",    "WAKEUP_DOWN",
                                                                         "ROTATE", "SHUTTER", "SHUTTER2"};
  /// The angle a WAKEUP_DOWN obstacle lies at, degrees about x.
  static constexpr float WAKEUP_DOWN_ANGLE = -90.0f;
  /// Name of the player's ball object: only it is pushed (not the twin ball).
  static constexpr const char* PLAYER_BALL_NAME = "Ball";

  static const char* typeName(ObstacleType type);
  static const char* actionName(ObstacleActionType action);
  /// Case-insensitive.
  static std::optional<ObstacleType> parseType(std::string_view name);
  static std::optional<ObstacleActionType> parseAction(std::string_view name);

  /// `type` is the template's; the action and the two numbers come from the map.
  explicit Obstacle(ObstacleType type = ObstacleType::JUMP_2);

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;

  ObstacleType type() const { return _type; }
  ObstacleActionType action() const { return _action; }
  void setAction(ObstacleActionType action) { _action = action; }

  /// The body's local Euler angles (degrees) and local scale.
  Vector3 obstacleRotation() const;
  void setObstacleRotation(const Vector3& degrees);
  Vector3 obstacleScale() const;
  void setObstacleScale(const Vector3& scale);

  /// The target marker's world position, or the zero vector without a marker.
  Vector3 getTargetPosition() const;
  /// With a marker only: moves it to `position` (world) and keeps it as the path's end.
  void setTargetPosition(const Vector3& position);
  /// Takes the obstacle's current world position as the start of its motion (the
  /// argument is not used; the obstacle's own position is what counts).
  void setOriginPosition(const Vector3& origin = Vector3(0.0f));

  float getStopTime() const { return _stopTime; }
  /// Seconds of the pause between motions.
  void setStopTime(float stopTime) { _stopTime = stopTime; }
  float getExtraValue() const { return _extraValue; }
  /// Seconds of one motion phase (MOVE, WAKEUP_DOWN, SHUTTER, SHUTTER2), seconds of one
  /// turn (ROTATE), or the push strength in velocity per step (NONE with a push volume).
  void setExtraValue(float actionTime) { _extraValue = actionTime; }

  /// The velocity change one physics step inside a push volume gives `other` (the
  /// obstacle's forward direction times the extra value), applied at pushPoint(); nothing
  /// for any object but the player's ball.
  std::optional<Vector3> pushVelocityFor(const GameObject& other) const;
  Vector3 pushPoint() const;

  // Scene values of the template.
  /// WAKEUP_DOWN: the Euler angles set each step; ROTATE: x and z are turned per step.
  Vector3 _axis{0.0f};
  /// Direction of the current half-cycle; false for a fresh template.
  bool _pingPong = false;

  // Read-only views for tools and tests.
  bool isStop() const { return _isStop; }
  float phaseTime() const { return _time; }
  int shutterCount() const { return _shutterCount; }
  int maxShutterCount() const { return _maxShutterCount; }
  const std::vector<Transform*>& shutters() const { return _shutter; }
  Transform* body() const { return _body; }
  Transform* target() const { return _target; }
  const Vector3& originPosition() const { return _originPosition; }
  const Vector3& targetPosition() const { return _targetPosition; }

 private:
  void findParts();
  /// Advances the phase clock under the pause rule; false while pausing.
  bool advancePhase(float dt);
  void endPhase();
  float phaseFraction() const;
  void stepMove();
  void stepWakeUpDown();
  void stepRotate(float dt);
  void stepShutter();
  void stepShutter2();

  ObstacleType _type;
  ObstacleActionType _action = ObstacleActionType::NONE;
  Transform* _body = nullptr;
  Transform* _target = nullptr;
  std::vector<Transform*> _shutter;
  float _extraValue = 1.0f;
  float _stopTime = 1.0f;
  bool _isStop = false;
  float _time = 0.0f;
  Vector3 _originPosition{0.0f};
  Vector3 _targetPosition{0.0f};
  int _shutterCount = 0;
  int _maxShutterCount = 0;
};
