// A lane with its ten-pin rack (or the hundred-pin field) on a real physics world, and a
// plain ball to roll at the pins: the scene the pin-rack tests play in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "content/lane/lane_builder.h"
#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "lane/ball_builder.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "lane/pin_rack_builder.h"
#include "platform/audio/audio_device.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"

/// Hears every one-shot and remembers which clip it was.
class ClipLog : public NullAudioDevice {
 public:
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pan) override {
    NullAudioDevice::playOneShot(clip, volume, pan);
    if (clip && !muted()) ++played[clip->name];
  }
  int count(const std::string& name) const {
    auto found = played.find(name);
    return found == played.end() ? 0 : found->second;
  }
  std::map<std::string, int> played;
};

class PinScene {
 public:
  explicit PinScene(bool hundredPins = false) {
    engine.addSystem(world);
    AudioDevice::install(&audio);
    GameManager::Instance().resetForNewRun();
    LanePhysics::configureWorld(world);
    LaneDefs def;
    def.bonus = hundredPins;
    lane = LaneBuilder::build(scene(), def);
    if (hundredPins) {
      racks = PinRackBuilder::createHundredPinField(scene());
    } else {
      racks.push_back(&PinRackBuilder::createTenPinRack(scene()));
    }
    for (PinControl* rack : racks) rack->currentPlayer = [this] { return player; };
    engine.runFrame();  // every rack starts and records its spots
  }
  ~PinScene() {
    AudioDevice::install(nullptr);
    engine.removeSystem(world);
    GameManager::Instance().resetForNewRun();
  }

  using LaneDefs = LaneBuildDef;

  Scene& scene() { return engine.activeScene(); }
  PinControl& rack() { return *racks.front(); }
  Pin& pin(int number) { return *rack()._pins[static_cast<std::size_t>(number - 1)]; }

  /// The speed a thrown ball reaches the pins at (units/s).
  static constexpr float BALL_SPEED = 35.0f;

  /// A plain ball of the game's mass and shell, rolling straight down the lane as the
  /// game's ball does once it is out of the player's control.
  GameObject& rollBall(float x, float z = 88.0f, float speed = BALL_SPEED, int layer = Layers::BALL) {
    GameObject& ball = scene().createObject("Ball");
    ball.setLayer(layer);
    ball.transform().setPosition(Vector3(x, LaneDimensions::BALL_REST_Y, z));
    RigidBodyDef def;
    def.mass = LaneDimensions::BALL_MASS;
    auto& body = ball.addComponent<RigidBody>(def);
    const BallBuildDef game;  // the game ball's shell against the pins
    ball.addComponent<SphereCollider>(LaneDimensions::BALL_RADIUS)
        .setMaterial(PhysicsMaterial{game.friction, game.restitution, game.rollingFriction, 0.0f});
    body.setVelocity(Vector3(0.0f, 0.0f, speed));
    body.setAngularVelocity(Vector3(speed / LaneDimensions::BALL_RADIUS, 0.0f, 0.0f));
    return ball;
  }

  void run(double seconds) { engine.runFor(seconds); }

  int standingCount(const PinControl& control) const {
    int count = 0;
    for (std::size_t i = 0; i < control._pins.size(); ++i) count += control.isClearPin(static_cast<int>(i)) ? 0 : 1;
    return count;
  }

  /// FNV-1a over the bits of every pin's pose.
  std::uint64_t poseHash() const {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
      std::uint32_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFFu;
        hash *= 1099511628211ull;
      }
    };
    for (const PinControl* control : racks) {
      for (const Pin* p : control->_pins) {
        const Vector3 position = p->transform().position();
        const Quaternion rotation = p->transform().rotation();
        for (float v : {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) mix(v);
      }
    }
    return hash;
  }

  Engine engine;
  PhysicsWorld world;
  ClipLog audio;
  LaneObjects lane;
  std::vector<PinControl*> racks;
  int player = ConstantData::PLAYER_1;
};
