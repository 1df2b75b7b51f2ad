// The ball's hitting power: an invisible trigger sphere around the ball (and one around
// the twin) that reaches the pins before the ball does. The first pin it reaches ends the
// player's control of the ball; every pin it reaches gets one radial push with the
// strength of the local player's equipped ball.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class GameObject;
class MoveBall;
class SphereCollider;

class BallPower : public Component {
 public:
  /// Height above the sphere's centre of the push's centre (units) and the push's reach.
  static constexpr float PUSH_LIFT = 2.0f;
  static constexpr float PUSH_RADIUS = 10.0f;
  /// Ball speed (units/s) at which the push has its full strength; slower balls push less.
  static constexpr float PUSH_FULL_SPEED = 35.0f;

  /// The controller of the main ball (stopped by either sphere) and this sphere's collider.
  void setup(MoveBall* mainBall, SphereCollider* sphere) {
    _mainBall = mainBall;
    _sphere = sphere;
  }

  /// Radius for ball type `ballType`: its bonus size in bonus stages and the hundred-pin
  /// field, its ordinary size elsewhere.
  void onChangeBall(int ballType);
  /// Forgets the pins pushed in the last throw.
  void reset() { _contactList.clear(); }

  void onTriggerEnter(Collider& other) override;

  const std::vector<GameObject*>& contactList() const { return _contactList; }

 private:
  MoveBall* _mainBall = nullptr;
  SphereCollider* _sphere = nullptr;
  std::vector<GameObject*> _contactList;
};
