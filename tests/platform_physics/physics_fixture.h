// A headless engine with a real physics world, and a component that writes down every
// contact and trigger hook it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

/// Records hooks as "enter:Name", "exit:Name", "trigger-enter:Name", ... with the step.
class ContactLog : public Component {
 public:
  // One hook call: its text and the fixed step in which it came, so a test can check order and
  // timing.
  struct Entry {
    std::string what;
    long long step;
  };
  std::vector<Entry> entries;
  // Overwritten by each collision enter; holds the whole contact, for checks on the collider and
  // body it names.
  Collision lastEnter;

  void onCollisionEnter(const Collision& c) override {
    lastEnter = c;
    add("enter:" + c.gameObject->name());
  }
  void onCollisionExit(const Collision& c) override { add("exit:" + c.gameObject->name()); }
  void onTriggerEnter(Collider& c) override { add("trigger-enter:" + c.gameObject().name()); }
  void onTriggerStay(Collider& c) override { add("trigger-stay:" + c.gameObject().name()); }
  void onTriggerExit(Collider& c) override { add("trigger-exit:" + c.gameObject().name()); }

  // Counts exact matches of the full text, so "enter:Ball" does not count "trigger-enter:Ball".
  int count(const std::string& what) const {
    int n = 0;
    for (const Entry& e : entries) n += e.what == what ? 1 : 0;
    return n;
  }

 private:
  void add(std::string what) { entries.push_back({std::move(what), Time::state().fixedStepCount}); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { engine.addSystem(world); }
  // The world is declared after the engine and so destroyed first; it has to leave the engine
  // before that.
  ~PhysicsTest() override { engine.removeSystem(world); }

  Scene& scene() { return engine.activeScene(); }

  GameObject& ground(float width = 20.0f, float length = 40.0f) {
    GameObject& object = scene().createObject("Ground");
    object.setLayer(Layers::GROUND);
    // The box is 1 high and centred at -0.5, which puts its top at y 0.
    object.transform().setPosition(Vector3(0, -0.5f, 0));
    object.addComponent<BoxCollider>(Vector3(width, 1.0f, length));
    return object;
  }

  // The position is the ball's centre; with radius 0.5 it rests on the ground at y 0.5.
  GameObject& ball(const std::string& name, const Vector3& position, float mass = 6.75f, int layer = Layers::BALL) {
    GameObject& object = scene().createObject(name);
    object.setLayer(layer);
    object.transform().setPosition(position);
    RigidBodyDef def;
    def.mass = mass;
    object.addComponent<RigidBody>(def);
    object.addComponent<SphereCollider>(0.5f);
    return object;
  }

  /// Runs whole fixed steps (0.02 s each).
  void steps(int count) {
    // Counted from the current step, so calls in a row add up. The `>=` below ends the run even if
    // a frame carries the count past the target.
    const long long target = engine.time().fixedStepCount + count;
    engine.runUntil([&] { return engine.time().fixedStepCount >= target; }, 1'000'000);
  }

  Engine engine;
  PhysicsWorld world;
};
