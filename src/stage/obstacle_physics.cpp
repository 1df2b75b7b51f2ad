// Colliders and kinematic bodies of the obstacles, and the push volume.
#include "stage/obstacle_physics.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "stage/obstacle.h"
#include "stage/obstacle_push_volume.h"
#include "stage/obstacle_shape.h"

namespace {

// Smooth, hard surfaces: the ball glances off rather than sticking.
constexpr PhysicsMaterial OBSTACLE_MATERIAL{0.2f, 0.3f, 0.0f, 0.0f};

// Gives the corners of an upright prism, a bottom and a top point for each side, 24 in all. The
// corners lie on the cylinder's surface at 30 degree steps, so the flat sides run slightly inside
// the true circle.
std::vector<Vector3> cylinderPoints(const Vector3& size) {
  std::vector<Vector3> points;
  for (int i = 0; i < ObstaclePhysics::CYLINDER_SIDES; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                        static_cast<float>(ObstaclePhysics::CYLINDER_SIDES);
    const float x = std::cos(angle) * size.x / 2.0f;
    const float z = std::sin(angle) * size.z / 2.0f;
    points.emplace_back(x, -size.y / 2.0f, z);
    points.emplace_back(x, size.y / 2.0f, z);
  }
  return points;
}

// A ramp rising from the lane at -z to its full height at +z.
std::vector<Vector3> wedgePoints(const Vector3& size) {
  // Half sizes, because the shape is centred on its object. The low edge at -z has no upper
  // corners, which leaves six points and makes the slope.
  const Vector3 h = size / 2.0f;
  return {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, h.z},
          {h.x, -h.y, h.z},   {-h.x, h.y, h.z},  {h.x, h.y, h.z}};
}

void addCollider(GameObject& object, const ObstacleShape& shape) {
  // Leaves before any collider is made, so a drawn-only part such as the plate of a speed pad has
  // nothing for the ball to hit.
  if (shape.role == ObstacleShape::Role::MODEL) return;
  Collider* collider = nullptr;
  switch (shape.shape) {
    case ObstacleShape::Shape::BOX:
      collider = &object.addComponent<BoxCollider>(shape.size);
      break;
    case ObstacleShape::Shape::CYLINDER:
      collider = &object.addComponent<ConvexCollider>(cylinderPoints(shape.size));
      break;
    case ObstacleShape::Shape::WEDGE:
      collider = &object.addComponent<ConvexCollider>(wedgePoints(shape.size));
      break;
  }
  collider->setMaterial(OBSTACLE_MATERIAL);
  if (shape.role == ObstacleShape::Role::TRIGGER) {
    collider->setTrigger(true);
    // The push behaviour goes on the same object as the trigger collider. A push flag on a solid
    // part has no effect, since it is read only for triggers.
    if (shape.isPushVolume) object.addComponent<ObstaclePushVolume>();
  }
}

RigidBodyDef kinematicBody() {
  RigidBodyDef def;
  def.isKinematic = true;
  def.useGravity = false;
  def.canSleep = false;  // a sleeping kinematic body would stop following its Transform
  return def;
}

// Visits the whole tree below the given transform, so parts nested under a shutter are reached
// too. Objects without an ObstacleShape, such as Body, are passed over.
void addColliders(Transform& at) {
  for (Transform* child : at.children()) addColliders(*child);
  if (const ObstacleShape* shape = at.gameObject().getComponent<ObstacleShape>()) addCollider(at.gameObject(), *shape);
}

}  // namespace

namespace ObstaclePhysics {

// Needs the finished tree and an Obstacle that has already found its parts, because the shutter
// bodies come from its list. A shutter missing from that list gets no body of its own.
void attach(GameObject& root) {
  addColliders(root.transform());
  if (const Obstacle* obstacle = root.getComponent<Obstacle>()) {
    for (Transform* shutter : obstacle->shutters()) shutter->gameObject().addComponent<RigidBody>(kinematicBody());
  }
  root.addComponent<RigidBody>(kinematicBody());
}

}  // namespace ObstaclePhysics
