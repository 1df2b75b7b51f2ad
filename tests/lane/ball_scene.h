// A small test lane for the ball: engine, physics world, scripted input, the input
// dispatcher, a lane bed with gutters and side walls, and the ball built as a match
// scene builds it. Speed-up zones and pins are added by the tests that need them.
#pragma once

#include <memory>

#include "input/input_manager.h"
#include "lane/ball_builder.h"
#include "lane/move_ball.h"
#include "match/match_ball.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

/// Counts the ball's notices and, like the match, stops the ball at the finish.
struct CountingEvents : MatchBallEvents {
  int finishLines = 0;
  int thrown = 0;
  MoveBall* ball = nullptr;
  void onFinishLine() override {
    ++finishLines;
    if (ball != nullptr) ball->stopBall();
  }
  void onBallThrown() override { ++thrown; }
};

class BallScene {
 public:
  BallScene() : input(engine) {
    engine.addSystem(world);
    GameManager::Instance().resetForNewRun();
    PlayerInfo::Instance().resetToFresh();
    InputManager::Instance();
    Scene& scene = engine.activeScene();
    // Lane bed (layer Ground), gutters (tag Gutter) below its edges, walls beyond them.
    GameObject& ground = scene.createObject("Ground");
    ground.setLayer(Layers::GROUND);
    ground.transform().setPosition(Vector3(0, -0.5f, 50.5f));
    ground.addComponent<BoxCollider>(Vector3(5.4f, 1.0f, 117.0f));
    for (float side : {-1.0f, 1.0f}) {
      GameObject& gutter = scene.createObject("Gutter");
      gutter.setTag("Gutter");
      gutter.transform().setPosition(Vector3(side * 3.35f, -0.95f, 50.5f));
      gutter.addComponent<BoxCollider>(Vector3(1.3f, 1.0f, 117.0f));
      GameObject& wall = scene.createObject("Wall");
      wall.transform().setPosition(Vector3(side * 4.5f, 0.5f, 50.5f));
      wall.addComponent<BoxCollider>(Vector3(1.0f, 3.0f, 117.0f));
    }
    ball = &BallBuilder::create(scene);
    ball->setEvents(&events);
    events.ball = ball;
    engine.runFrame();  // start: the ball resets to its spawn marker
  }

  ~BallScene() {
    // The bodies go before the world they live in.
    engine.activeScene().destroyAll();
    engine.activeScene().removeDestroyed();
    engine.removeSystem(world);
  }

  /// A trigger zone tagged "SpeedUp" over the lane from z0 to z1.
  GameObject& addSpeedUp(float z0, float z1) {
    GameObject& zone = engine.activeScene().createObject("SpeedUp");
    zone.setTag("SpeedUp");
    zone.transform().setPosition(Vector3(0, 0.5f, (z0 + z1) * 0.5f));
    BoxCollider& box = zone.addComponent<BoxCollider>(Vector3(5.4f, 2.0f, z1 - z0));
    box.setTrigger(true);
    return zone;
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.runFrame();
  }
  void runSeconds(double seconds) { engine.runFor(seconds); }
  Vector3 position() const { return ball->transform().position(); }
  Vector3 velocity() const { return ball->body().velocity(); }

  Engine engine;
  PhysicsWorld world;
  ScriptedInputSource input;
  CountingEvents events;
  MoveBall* ball = nullptr;
};
