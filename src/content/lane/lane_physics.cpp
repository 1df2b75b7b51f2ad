/*
 * Supplies the body settings a pin starts with and sets up a physics world for the lane: gravity,
 * step size, solver passes and which layers may touch.
 */
#include "content/lane/lane_physics.h"

#include "content/lane/lane_dimensions.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/layers.h"

namespace LanePhysics {

RigidBodyDef pinBody(float height) {
  RigidBodyDef def;
  def.mass = LaneDimensions::PIN_MASS;
  // Measured up from the pin's base, where its colliders start: a height of 1.75 puts it at 0.665,
  // below the middle at 0.875.
  def.centerOfMass = Vector3(0.0f, height * LaneDimensions::PIN_CENTER_OF_MASS, 0.0f);
  def.linearDamping = 0.1f;
  def.angularDamping = 0.3f;
  def.continuousCollision = true;  // a pin hit square flies fast
  def.sleepLinearSpeed = 0.25f;
  def.sleepAngularSpeed = 0.4f;
  def.startAsleep = true;  // a racked pin stands still until the ball (or a pin) arrives
  return def;
}

void configureWorld(PhysicsWorld& world) {
  world.setGravity(Vector3(0.0f, -GRAVITY, 0.0f));
  world.setSleepDelay(SLEEP_DELAY);
  world.setSubStep(PIN_SUBSTEP);
  world.setSolverIterations(PIN_SOLVER_ITERATIONS);
  // The reset comes before the pair settings below, so it cannot undo them.
  world.resetLayerCollisions();
  world.ignoreLayerCollision("GhostBall", "Obstacle");
  world.ignoreLayerCollision("Ball", "TwinBall");
  world.ignoreLayerCollision("GhostBall", "TwinBall");
  world.ignoreLayerCollision("Ball", "MultiBall");
  world.ignoreLayerCollision("GhostBall", "MultiBall");
  world.ignoreLayerCollision("TwinBall", "MultiBall");
  for (int layer = 0; layer < Layers::COUNT; ++layer) {
    const bool ball = layer == Layers::BALL || layer == Layers::GHOST_BALL || layer == Layers::TWIN_BALL ||
                      layer == Layers::MULTI_BALL;
    // Each layer gets an explicit yes or no, and only the four ball layers get yes.
    world.setLayerCollision(VOLUME_LAYER, layer, ball);
  }
}

}  // namespace LanePhysics
