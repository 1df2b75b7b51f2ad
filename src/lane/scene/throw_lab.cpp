// Throwing first balls at a fresh rack and reading the result.
#include "lane/scene/throw_lab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
/// from the approach to the back wall (a pin flung high comes down again; one beyond
/// the walls does not).
bool insideWorld(const Vector3& p) {
  using namespace LaneDimensions;
  const float halfWidth = LANE_HALF_WIDTH + GUTTER_WIDTH + 1.0f;
  return std::abs(p.x) <= halfWidth && p.y >= -PIT_DEPTH - 1.0f && p.z >= LANE_START_Z - 1.0f &&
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

void ThrowLab::watchPins(double sinceRelease, std::vector<bool>& escaped, double& firstMotion,
                         double& lastMotion) const {
  const auto& pins = _rack->_pins;
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const GameObject& pin = pins[i]->gameObject();
    if (!pin.activeInHierarchy()) continue;
    if (!insideWorld(pin.transform().position())) escaped[i] = true;
    const RigidBody* body = pin.getComponent<RigidBody>();
    if (body == nullptr || body->isKinematic()) continue;
    // Pins swept into the pit or the gutters no longer count; those on the deck do.
    const Vector3 p = pin.transform().position();
    if (p.z > LaneDimensions::PIN_DECK_END_Z || p.y < -0.5f) continue;
    if (glm::length(body->velocity()) > REST_SPEED || glm::length(body->angularVelocity()) > REST_SPIN) {
      if (firstMotion < 0.0) firstMotion = sinceRelease;
      lastMotion = sinceRelease;
    }
  }
}

void ThrowLab::freshRack() {
  _rack->resetPin();
  _ball->reset(true);
  _finished = false;
  _engine->runFrame();
}

ThrowOutcome ThrowLab::throwRoute(const std::vector<Vector3>& route) {
  freshRack();
  return roll(route);
}

ThrowOutcome ThrowLab::throwAngled(float x, float degrees) {
  // The bend 30 units before the row sets the angle; the release, 45 % of the bend's
  // reach out, keeps the curve within about 2 units of the centre line.
  constexpr float kBendZ = 70.0f;
  const float side = x < 0.0f ? -1.0f : 1.0f;
  const float radians = std::clamp(degrees, 0.0f, 8.0f) * std::numbers::pi_v<float> / 180.0f;
  const float reach = std::tan(radians) * (LaneDimensions::HEAD_PIN_Z - kBendZ);
  const float y = _ball->size() * 0.5f;
  return throwRoute({Vector3(x + side * reach * 0.45f, y, 0.0f), Vector3(x + side * reach, y, kBendZ),
                     Vector3(x, y, LaneDimensions::HEAD_PIN_Z)});
}

ThrowOutcome ThrowLab::roll(const std::vector<Vector3>& route) {
  _ball->setBallStatus(BallStatus::STAND_BY);
  _ball->startAi(route);
  return watchThrow();
}

ThrowOutcome ThrowLab::throwGesture(const ThrowGesture& gesture) {
  freshRack();
  _ball->setBallStatus(BallStatus::STAND_BY);
  gesture.queue(*_input, _ball->transform().localPosition().x);
  return watchThrow();
}

ThrowOutcome ThrowLab::watchThrow() {
  _engine->runUntil([&] { return _ball->ballStatus() != BallStatus::STAND_BY; }, 600);

  std::vector<bool> escaped(_rack->_pins.size(), false);
  const double released = Time::time();
  double firstMotion = -1.0;
  double lastMotion = -1.0;
  double finishedAt = -1.0;
  bool reachedDeck = false;
  bool gutterAtDeck = false;
  while (Time::time() - released < kLongestThrow) {
    _engine->runFrame();
    const double since = Time::time() - released;
    watchPins(since, escaped, firstMotion, lastMotion);
    const float ballZ = _ball->transform().position().z;
    // A gutter ball is one that reached the pin deck in the gutter, not one knocked
    // into a gutter by the pins.
    if (!reachedDeck && ballZ >= LaneDimensions::PIN_DECK_START_Z) {
      reachedDeck = true;
      gutterAtDeck = _ball->isGutter();
    }
    const bool pastPins = ballZ > LaneDimensions::PIN_DECK_END_Z;
    if (finishedAt < 0.0 && (_finished || pastPins)) finishedAt = since;
    if (finishedAt >= 0.0 && since - finishedAt >= SETTLE_SECONDS) break;
  }
  ThrowOutcome outcome;
  outcome.gutter = reachedDeck ? gutterAtDeck : _ball->isGutter();
  int cleared = 0;
  outcome.standing = _rack->organizationPin(cleared);
  outcome.pinCount = 10 - __builtin_popcount(static_cast<unsigned>(outcome.standing) & 1023u);
  outcome.escapedPins = static_cast<int>(std::count(escaped.begin(), escaped.end(), true));
  outcome.settleSeconds = firstMotion >= 0.0 ? static_cast<float>(lastMotion - firstMotion) : 0.0f;
  return outcome;
}

ThrowOutcome ThrowLab::throwComputerFirstBall() {
  freshRack();  // the aim reads the head pin where it stands
  return roll(_computer->getLine(true, _ball->size() * 0.5f));
}


