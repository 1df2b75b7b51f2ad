// Real colliders for an obstacle template: every ObstacleShape part becomes a collider
// (a box, a convex prism for a cylinder, a convex wedge for a ramp), solid or a trigger;
// the obstacle is a kinematic body that follows its Transform as its action moves it,
// and each shutter is a kinematic body of its own so its collider follows its scale.
#pragma once

class GameObject;

namespace ObstaclePhysics {

/// Sides of the prism that stands for a cylinder.
constexpr int CYLINDER_SIDES = 12;

/// Adds the colliders and bodies to a built obstacle (root carries the Obstacle).
void attach(GameObject& root);

}  // namespace ObstaclePhysics
