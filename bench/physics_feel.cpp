// Throws a plain ball (the ball's mass and shell, rolling at 35 units/s) at the ten-pin
// rack from a row of offsets across the lane and prints what each leaves standing: the
// tool the lane's physical tuning is judged with. Also reports pins that left the world
// and pins still awake after settling.
//
//   physics_feel [speed] [angleDegrees]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/lane/lane_builder.h"
#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "lane/ball_builder.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "lane/pin_rack_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace {

struct Outcome {
  int standing = 0;
  int bitmask = 0;
  int lost = 0;    // pins below the pit floor or past the back wall
  int awake = 0;   // shown pins not asleep after settling
  int late = 0;    // counted standing when the match settles, down a few seconds later
};

Outcome throwAt(float x, float speed, float angleDegrees) {
  Engine engine;
  PhysicsWorld world;
  engine.addSystem(world);
  LanePhysics::configureWorld(world);
  Scene& scene = engine.activeScene();
  LaneBuilder::build(scene);
  PinControl& rack = PinRackBuilder::createTenPinRack(scene);

  GameObject& ball = scene.createObject("Ball");
  ball.setLayer(Layers::BALL);
  const float startZ = 80.0f;
  const float angle = angleDegrees * 3.14159265f / 180.0f;
  // Aim so that the ball crosses the head pin's row at offset x.
  const float travel = LaneDimensions::HEAD_PIN_Z - startZ;
  ball.transform().setPosition(Vector3(x - std::tan(angle) * travel, LaneDimensions::BALL_REST_Y, startZ));
  RigidBodyDef def;
  def.mass = LaneDimensions::BALL_MASS;
  auto& body = ball.addComponent<RigidBody>(def);
  const BallBuildDef game;  // the game ball's shell against the pins
  ball.addComponent<SphereCollider>(LaneDimensions::BALL_RADIUS)
      .setMaterial(PhysicsMaterial{game.friction, game.restitution, game.rollingFriction, 0.0f});
  const Vector3 velocity(std::sin(angle) * speed, 0.0f, std::cos(angle) * speed);
  body.setVelocity(velocity);
  // Rolling without sliding, as the thrown ball meets the pins.
  const float r = LaneDimensions::BALL_RADIUS;
  body.setAngularVelocity(Vector3(velocity.z / r, 0.0f, -velocity.x / r));

  // The ball reaches the pins after about a second and leaves the finish line a moment
  // later; the match then waits 2 s and counts.
  engine.runFor(3.4);
  Outcome out;
  out.bitmask = rack.getPinBitmask();
  for (int i = 0; i < 10; ++i) out.standing += (out.bitmask >> i) & 1;
  // The match takes the ball back once it has counted; one left rolling in the pit would
  // keep the pins it leans on awake.
  ball.destroy();
  engine.runFor(4.0);
  const int later = rack.getPinBitmask();
  for (int i = 0; i < 10; ++i) out.late += ((out.bitmask & ~later) >> i) & 1;
  for (Pin* pin : rack._pins) {
    const Vector3 p = pin->transform().position();
    if (p.y < -LaneDimensions::PIT_DEPTH - 1.0f || p.z > LaneDimensions::BACK_WALL_Z + 1.0f || std::abs(p.x) > 6.0f) {
      ++out.lost;
    }
    // Pins frozen in the pit are at rest too.
    if (pin->gameObject().activeSelf() && !pin->body()->isSleeping() && !pin->body()->isKinematic()) {
      ++out.awake;
      if (std::getenv("PHYSICS_FEEL_VERBOSE") != nullptr) {
        const Vector3 v = pin->body()->velocity();
        const Vector3 w = pin->body()->angularVelocity();
        std::printf("  awake %s at (%.2f %.2f %.2f) v %.3f w %.3f\n", pin->gameObject().name().c_str(), p.x, p.y, p.z,
                    glm::length(v), glm::length(w));
      }
    }
  }
  engine.removeSystem(world);
  return out;
}

std::string leave(int bitmask) {
  std::string text;
  for (int n = 1; n <= 10; ++n) {
    if ((bitmask >> (n - 1)) & 1) text += (text.empty() ? "" : "-") + std::to_string(n);
  }
  return text.empty() ? "X" : text;
}

}  // namespace

int main(int argc, char** argv) {
  const float speed = argc > 1 ? std::strtof(argv[1], nullptr) : 35.0f;
  const float angle = argc > 2 ? std::strtof(argv[2], nullptr) : 0.0f;
  std::printf("ball %.1f units/s at %.1f degrees, mass %.2f : pin %.2f\n", speed, angle, LaneDimensions::BALL_MASS,
              LaneDimensions::PIN_MASS);
  std::printf("%8s %9s %-16s %5s %6s %5s\n", "offset", "standing", "leave", "lost", "awake", "late");
  int strikes = 0;
  int throws = 0;
  for (int step = -16; step <= 16; ++step) {
    const float x = static_cast<float>(step) * 0.1f;
    const Outcome out = throwAt(x, speed, angle);
    ++throws;
    strikes += out.standing == 0 ? 1 : 0;
    std::printf("%8.2f %9d %-16s %5d %6d %5d\n", x, out.standing, leave(out.bitmask).c_str(), out.lost, out.awake,
                out.late);
  }
  std::printf("strikes %d of %d\n", strikes, throws);
  return 0;
}
