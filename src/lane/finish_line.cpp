#include "lane/finish_line.h"

#include "content/lane/lane_physics.h"
#include "match/match_ball.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

void FinishLine::onTriggerExit(Collider& other) {
  const int layer = other.gameObject().layer();
  if (layer != Layers::BALL && layer != Layers::GHOST_BALL && layer != Layers::MULTI_BALL) return;
  Log::debug("finish line trigger exit");
  // Past the deck the ball is done with the pins: what is left to settle needs no fine
  // substeps or as many solver passes.
  if (PhysicsWorld* world = PhysicsWorld::current()) {
    world->setSubStep(LanePhysics::SETTLE_SUBSTEP);
    world->setSolverIterations(LanePhysics::SETTLE_SOLVER_ITERATIONS);
  }
  if (_events != nullptr) _events->onFinishLine();
}
