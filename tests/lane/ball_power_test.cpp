// The ball's power sphere on the real lane and rack: the first pin it reaches ends the
// player's control, every pin it reaches is pushed once, and its reach follows the
// thrower's ball and the kind of lane.
#include "lane/ball_power.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/lane/lane_builder.h"
#include "content/lane/lane_physics.h"
#include "input/input_manager.h"
#include "lane/ball.h"
#include "lane/ball_builder.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "lane/pin_rack_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

namespace {

class BallPowerTest : public ::testing::Test {
 public:
  explicit BallPowerTest(int equipBall = 0) {
    GameManager::Instance().resetForNewRun();
    PlayerInfo::Instance().resetToFresh();
    PlayerInfo::Instance().setEquipBall(equipBall);
    LanePhysics::configureWorld(world);
    engine.addSystem(world);
    InputManager::Instance();
    Scene& scene = engine.activeScene();
    const LaneObjects lane = LaneBuilder::build(scene);
    rack = &PinRackBuilder::createTenPinRack(scene);
    BallBuildDef def;
    def.spawnPoint = &lane.spawnPoint->transform();
    ball = &BallBuilder::create(scene, def);
    power = scene.find("Ball/BallPower")->getComponent<BallPower>();
    sphere = scene.find("Ball/BallPower")->getComponent<SphereCollider>();
    engine.runFrame();
  }
  ~BallPowerTest() override {
    engine.activeScene().destroyAll();
    engine.activeScene().removeDestroyed();
    engine.removeSystem(world);
  }

  /// Rolls the ball straight from x until its sphere first reaches a pin.
  void rollToFirstPin(float x) {
    ball->transform().setPosition(Vector3(x, 0.5f, 0.0f));
    ball->setBallStatus(BallStatus::STAND_BY);
    ball->startBall(0.0f);
    engine.runUntil([&] { return !power->contactList().empty(); }, 600);
  }
  /// Runs until the next physics step is done (the push lasts one step).
  void nextStep() {
    const long long steps = engine.time().fixedStepCount;
    engine.runUntil([&] { return engine.time().fixedStepCount > steps; }, 10);
  }

  Engine engine;
  PhysicsWorld world;
  PinControl* rack = nullptr;
  MoveBall* ball = nullptr;
  BallPower* power = nullptr;
  SphereCollider* sphere = nullptr;
};

TEST_F(BallPowerTest, TheFirstPinReachedEndsControlAndEachPinIsPushedOnce) {
  rollToFirstPin(0.0f);
  ASSERT_FALSE(power->contactList().empty());
  EXPECT_EQ(power->contactList().front()->name(), "Pin1");
  EXPECT_EQ(ball->ballStatus(), BallStatus::STOP);
  // Out of control, the ball rolls on into the pins under physics alone.
  EXPECT_GT(ball->body().velocity().z, 15.0f);
  nextStep();
  const RigidBody* head = rack->_pins[0]->body();
  ASSERT_NE(head, nullptr);
  EXPECT_GT(head->velocity().z, 0.5f);  // pushed away from the ball
  engine.runFor(2.0);
  auto list = power->contactList();
  std::sort(list.begin(), list.end());
  EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());  // no pin twice
  EXPECT_GE(list.size(), 3u);
  power->reset();
  EXPECT_TRUE(power->contactList().empty());
}

TEST_F(BallPowerTest, ReachFollowsTheBallTypeAndTheKindOfLane) {
  struct Case {
    int ballType;
    GameManager::GameModeType mode;
    bool bonusStage;
    bool wide;
  };
  const Case cases[] = {
      {0, GameManager::GameModeType::STAGE, false, false},  {9, GameManager::GameModeType::STAGE, false, false},
      {9, GameManager::GameModeType::STAGE, true, true},    {4, GameManager::GameModeType::PIN_100, false, true},
      {4, GameManager::GameModeType::MULTI, false, false},
  };
  for (const Case& c : cases) {
    GameManager::Instance().gameMode = c.mode;
    GameManager::Instance().isBonusStage = c.bonusStage;
    ball->ballChanged(c.ballType);
    const BallData& data = Ball::get(c.ballType);
    EXPECT_FLOAT_EQ(sphere->radius(), c.wide ? data.bonusTriggerSize : data.triggerSize) << c.ballType;
  }
}

/// Speed of the head pin just after the sphere reached it, with this ball equipped and
/// the thrower's ball type 0.
float headPinPush(int equipBall) {
  struct Run : BallPowerTest {
    explicit Run(int equip) : BallPowerTest(equip) {}
    void TestBody() override {}
  } run(equipBall);
  run.ball->ballChanged(0);  // the opponent's own ball: its reach
  run.rollToFirstPin(0.35f);
  run.nextStep();
  return glm::length(run.rack->_pins[0]->body()->velocity());
}

TEST(BallPowerPush, TheOpponentsBallPushesWithTheLocalPlayersEquippedBall) {
  const float cheap = headPinPush(0);
  const float dear = headPinPush(9);
  EXPECT_GT(dear, cheap);
}

}  // namespace
