// The push of an obstacle's push volume.
#include "stage/obstacle_push_volume.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "stage/obstacle.h"

// Turns a ball's stay in a trigger into a push. The trigger sits on a part below the obstacle, so
// each contact climbs the parents to the nearest Obstacle, which decides whether that object is
// pushed and how hard. The velocity change ignores the ball's mass, and contacts without an owner,
// a push or a body are neither pushed nor counted.
Obstacle* ObstaclePushVolume::owner() const {
  for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
    if (Obstacle* obstacle = at->gameObject().getComponent<Obstacle>()) return obstacle;
  }
  return nullptr;
}

void ObstaclePushVolume::onTriggerStay(Collider& other) {
  Obstacle* obstacle = owner();
  if (obstacle == nullptr) return;
  const std::optional<Vector3> push = obstacle->pushVelocityFor(other.gameObject());
  RigidBody* body = other.attachedRigidbody();
  if (!push || body == nullptr) return;
  body->addForceAtPosition(*push, obstacle->pushPoint(), ForceMode::VELOCITY_CHANGE);
  ++_pushCount;
}
