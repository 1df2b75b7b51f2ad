// Throwing first balls at a fresh rack and reading the result.
#include "lane/scene/throw_lab.h"

#include <algorithm>
#include <cmath>

#include "content/lane/lane_builder.h"
#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "input/input_manager.h"
#include "lane/ball_builder.h"
#include "lane/computer.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/finish_line.h"
#include "lane/pin_control.h"
#include "lane/pin_rack_builder.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

namespace {
/// Longest a throw may take from release before it is read anyway (seconds).
constexpr double kLongestThrow = 20.0;

/// The lane's world: across the lane and its gutters and walls, above the pit's floor,
/// from the approach to the back wall.
bool insideWorld(const Vector3& p) {
  using namespace LaneDimensions;
  const float halfWidth = LANE_HALF_WIDTH + GUTTER_WIDTH + 1.0f;
  return std::abs(p.x) <= halfWidth && p.y >= -PIT_DEPTH - 1.0f && p.y <= 12.0f && p.z >= LANE_START_Z - 1.0f &&
         p.z <= BACK_WALL_Z + 1.0f;
}
}  // namespace

ThrowLab::ThrowLab(int ballType, std::uint64_t seed) : _random(seed), _engine(std::make_unique<Engine>()) {
  GameManager::Instance().resetForNewRun();
  PlayerInfo::Instance().resetToFresh();
  PlayerInfo::Instance().setEquipBall(ballType);
  _world = std::make_unique<PhysicsWorld>();
  LanePhysics::configureWorld(*_world);
  _engine->addSystem(*_world);
  _input = std::make_unique<ScriptedInputSource>(*_engine);
  InputManager::Instance();

  Scene& scene = _engine->activeScene();
  const LaneObjects lane = LaneBuilder::build(scene);
  _rack = &PinRackBuilder::createTenPinRack(scene);
  if (lane.finishLine != nullptr) lane.finishLine->addComponent<FinishLine>().setEvents(this);
  BallBuildDef def;
  def.spawnPoint = lane.spawnPoint != nullptr ? &lane.spawnPoint->transform() : nullptr;
  _ball = &BallBuilder::create(scene, def);
  _ball->setEvents(this);
  _computer = &scene.createObject("Computer").addComponent<Computer>(&_random);
  const auto& pins = _rack->_pins;
  for (std::size_t i = 0; i < _computer->_pins.size() && i < pins.size(); ++i) _computer->_pins[i] = pins[i];
  _engine->runFrame();
  _ball->ballChanged(ballType);
}

ThrowLab::~ThrowLab() {
  _engine->activeScene().destroyAll();
  _engine->activeScene().removeDestroyed();
  _engine->removeSystem(*_world);
  _input.reset();
  _world.reset();
}

void ThrowLab::onFinishLine() {
  _finished = true;
  _ball->stopBall();
}

void ThrowLab::watchPins(double sinceRelease, std::vector<bool>& escaped, double& lastMotion) const {
  const auto& pins = _rack->_pins;
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const GameObject& pin = pins[i]->gameObject();
    if (!pin.activeInHierarchy()) continue;
    if (!insideWorld(pin.transform().position())) escaped[i] = true;
    const RigidBody* body = pin.getComponent<RigidBody>();
    if (body == nullptr || body->isKinematic()) continue;
    if (glm::length(body->velocity()) > REST_SPEED || glm::length(body->angularVelocity()) > REST_SPIN) {
      lastMotion = sinceRelease;
    }
  }
}

ThrowOutcome ThrowLab::throwRoute(const std::vector<Vector3>& route) {
  _rack->resetPin();
  _ball->reset(true);
  _finished = false;
  _engine->runFrame();
  _ball->setBallStatus(BallStatus::STAND_BY);
  _ball->startAi(route);
  _engine->runUntil([&] { return _ball->ballStatus() != BallStatus::STAND_BY; }, 600);

  std::vector<bool> escaped(_rack->_pins.size(), false);
  const double released = Time::time();
  double lastMotion = 0.0;
  double finishedAt = -1.0;
  while (Time::time() - released < kLongestThrow) {
    _engine->runFrame();
    const double since = Time::time() - released;
    watchPins(since, escaped, lastMotion);
    const bool pastPins = _ball->transform().position().z > LaneDimensions::PIN_DECK_END_Z;
    if (finishedAt < 0.0 && (_finished || pastPins)) finishedAt = since;
    if (finishedAt >= 0.0 && since - finishedAt >= SETTLE_SECONDS) break;
  }
  ThrowOutcome outcome;
  outcome.gutter = _ball->isGutter();
  int cleared = 0;
  outcome.standing = _rack->organizationPin(cleared);
  outcome.pinCount = 10 - __builtin_popcount(static_cast<unsigned>(outcome.standing) & 1023u);
  outcome.escapedPins = static_cast<int>(std::count(escaped.begin(), escaped.end(), true));
  outcome.settleSeconds = static_cast<float>(lastMotion);
  return outcome;
}

ThrowOutcome ThrowLab::throwComputerFirstBall() {
  return throwRoute(_computer->getLine(true, _ball->size() * 0.5f));
}

ThrowOutcome ThrowLab::throwStraight(float x) {
  return throwRoute({Vector3(x, 0.5f, 0.0f), Vector3(x, 0.5f, 50.0f), Vector3(x, 0.5f, 100.0f)});
}
