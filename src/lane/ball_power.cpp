// Reaching and pushing the pins.
#include "lane/ball_power.h"

#include <algorithm>

#include "lane/ball.h"
#include "lane/move_ball.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

void BallPower::onChangeBall(int ballType) {
  if (_sphere == nullptr) return;
  const GameManager& manager = GameManager::Instance();
  const BallData& data = Ball::get(ballType);
  const bool wideField = manager.isBonusStage || manager.gameMode == GameManager::GameModeType::PIN_100;
  _sphere->setRadius(wideField ? data.bonusTriggerSize : data.triggerSize);
}

void BallPower::onTriggerEnter(Collider& other) {
  GameObject& pin = other.gameObject();
  if (pin.layer() != Layers::PIN) return;
  if (std::find(_contactList.begin(), _contactList.end(), &pin) != _contactList.end()) return;
  // The push grows with the ball's energy as it was rolled into the pins (read before
  // the hit slows it): a slow ball's is much weaker, so it carries worse, as a slow
  // ball does.
  float force = Ball::get(PlayerInfo::Instance().equipBall()).force;
  if (_mainBall != nullptr) {
    const float share = std::min(glm::length(_mainBall->rolledVelocity()) / PUSH_FULL_SPEED, 1.0f);
    force *= share * share;
    _mainBall->stopBall();
  }
  if (RigidBody* body = other.attachedRigidbody()) {
    Vector3 center = transform().position();
    if (_sphere != nullptr) center += _sphere->center();
    body->addExplosionForce(force, center + Vector3(0, PUSH_LIFT, 0), PUSH_RADIUS);
  }
  _contactList.push_back(&pin);
}
