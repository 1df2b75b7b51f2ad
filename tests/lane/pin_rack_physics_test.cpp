// Balls rolled into the rack on the real lane: what falls, how it settles, the sounds,
// first-contact times, the versus re-enactment, and the same throw giving the same pins.
#include "lane/finish_line.h"
#include "match/match_ball.h"
#include "pin_scene.h"
#include "platform/audio/audio_clip.h"

namespace {

void registerPinClips() {
  for (const char* name : {PinSounds::PIN, PinSounds::GROUND}) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(441, 0);
    AudioClips::add(clip);
  }
}

struct FinishCounter : MatchBallEvents {
  int finishLines = 0;
  void onFinishLine() override { ++finishLines; }
  void onBallThrown() override {}
};

}  // namespace

TEST(PinRackPhysicsTest, PocketHitsStrikeHeadOnLeavesASplitThinHitsLeaveMany) {
  struct Throw {
    float x;
    int maxStanding;
    int minStanding;
  };
  // Measured with bench/physics_feel: the pocket strikes, head-on splits, thin hits
  // leave most of the rack.
  for (const Throw t : {Throw{0.3f, 0, 0}, Throw{-0.3f, 0, 0}, Throw{0.0f, 5, 2}, Throw{1.5f, 10, 5}}) {
    PinScene lane;
    lane.rollBall(t.x);
    lane.run(3.0);
    const int standing = lane.standingCount(lane.rack());
    EXPECT_LE(standing, t.maxStanding) << "x " << t.x;
    EXPECT_GE(standing, t.minStanding) << "x " << t.x;
  }
}

TEST(PinRackPhysicsTest, KnockedPinsSettleInsideTheLaneAndRestingPinsSleep) {
  PinScene lane;
  GameObject& ball = lane.rollBall(0.9f);
  lane.run(3.0);
  ball.destroy();  // the match takes the ball back for the next throw
  lane.run(4.0);
  int standing = 0;
  for (int n = 1; n <= 10; ++n) {
    const Pin& pin = lane.pin(n);
    const Vector3 p = pin.transform().position();
    EXPECT_GT(p.y, -LaneDimensions::PIT_DEPTH - 0.5f) << n;  // none fell through a floor
    EXPECT_LT(p.z, LaneDimensions::BACK_WALL_Z) << n;        // none went through the back wall
    EXPECT_LT(std::abs(p.x), LaneDimensions::GROUND_WIDTH_BLOCKER * 0.5f + 0.6f) << n;
    // At rest: asleep on the deck, or frozen where it dropped into the pit.
    EXPECT_TRUE(pin.body()->isSleeping() || pin.body()->isKinematic()) << n;
    standing += lane.rack().isClearPin(n - 1) ? 0 : 1;
  }
  EXPECT_GT(standing, 0);
  EXPECT_LT(standing, 10);
}

TEST(PinRackPhysicsTest, PinsFlungHighOffTheDeckStayInTheLane) {
  // A pin thrown up off the deck (as a square hit or a kickback can throw one) meets the
  // masking panel over the deck and drops back; without it one sailed over a kickback.
  struct Fling {
    int pin;
    Vector3 velocity;
  };
  for (const Fling f : {Fling{1, Vector3(-6.0f, 22.0f, -6.0f)}, Fling{10, Vector3(8.0f, 25.0f, 3.0f)},
                        Fling{7, Vector3(-9.0f, 18.0f, 8.0f)}, Fling{5, Vector3(0.0f, 30.0f, 12.0f)}}) {
    PinScene lane;
    RigidBody& body = *lane.pin(f.pin).body();
    body.wakeUp();
    body.setVelocity(f.velocity);
    lane.run(4.0);
    const Vector3 p = lane.pin(f.pin).transform().position();
    const float walls = LaneDimensions::LANE_HALF_WIDTH + LaneDimensions::GUTTER_WIDTH;
    EXPECT_LT(std::abs(p.x), walls) << f.pin;
    EXPECT_LT(p.y, 4.0f) << f.pin;
    EXPECT_GT(p.y, -LaneDimensions::PIT_DEPTH - 0.5f) << f.pin;
    EXPECT_LT(p.z, LaneDimensions::BACK_WALL_Z) << f.pin;
  }
}

TEST(PinRackPhysicsTest, SameThrowTwiceGivesTheSamePinPoses) {
  std::uint64_t hashes[2];
  for (std::uint64_t& hash : hashes) {
    PinScene lane;
    lane.rollBall(0.45f);
    lane.run(3.0);
    hash = lane.poseHash();
  }
  EXPECT_EQ(hashes[0], hashes[1]);
  PinScene other;
  other.rollBall(0.46f);
  other.run(3.0);
  EXPECT_NE(other.poseHash(), hashes[0]);  // the hash does see a different throw
}

TEST(PinRackPhysicsTest, PinSoundsAndFirstContactTimes) {
  registerPinClips();
  PinScene lane;
  for (Pin* pin : lane.rack()._pins) pin->awake();  // pick up the clips just registered
  lane.rollBall(0.3f);
  lane.run(3.0);
  // Clatter between pins, and each knocked pin lands with one thud at most.
  EXPECT_GT(lane.audio.count(PinSounds::PIN), 5);
  EXPECT_GE(lane.audio.count(PinSounds::GROUND), 5);
  EXPECT_LE(lane.audio.count(PinSounds::GROUND), 10);
  // Each pin that was hit remembers when: the head pin first, the back row later.
  EXPECT_GT(lane.pin(1).delayTime(), 0.0f);
  EXPECT_GT(lane.pin(9).delayTime(), lane.pin(1).delayTime());
  EXPECT_LT(lane.pin(1).delayTime(), 1.0f);
  // The ball entered the rack area about 0.45 s after it was rolled from z 88: the times
  // are measured from then, not from the scene's start.
  EXPECT_LT(lane.pin(1).delayTime(), 0.4f);
  lane.rack().setPinInfo();
  int cleared = 0;
  lane.rack().organizationPin(cleared);
  lane.rack().setPinInfo();
  const auto& sent = GameManager::Instance()._sendPinInfo;
  EXPECT_FLOAT_EQ(sent[0]._delayTime, lane.pin(1).delayTime());
  EXPECT_FALSE(sent[0]._isKinematic);  // cleared away: down

  // Muted pins play nothing.
  PinScene quiet;
  for (Pin* pin : quiet.rack()._pins) pin->awake();
  quiet.rack().changedSound(false);
  quiet.rollBall(0.3f);
  quiet.run(3.0);
  EXPECT_EQ(quiet.audio.oneShotCount(), 0);
}

TEST(PinRackPhysicsTest, GroundSoundOnlyForAHitPinAndOnlyOnce) {
  registerPinClips();
  PinScene lane;
  Pin& pin = lane.pin(4);
  pin.awake();
  Collision ground;
  ground.gameObject = lane.lane.ground;
  Collision ball;
  GameObject& b = lane.rollBall(0.0f, 10.0f, 0.0f);
  ball.gameObject = &b;
  const int before = lane.audio.oneShotCount();
  pin.onCollisionEnter(ground);
  EXPECT_EQ(lane.audio.oneShotCount(), before);  // untouched: silent
  pin.forceVector = Vector3(0.0f, 0.0f, 3.0f);    // as after a hit
  pin.onCollisionEnter(ground);
  pin.onCollisionEnter(ground);
  EXPECT_EQ(lane.audio.oneShotCount(), before + 1);
  // Shown again (a re-rack), it may sound again.
  lane.rack().hidePin(3);
  lane.rack().resetPin();
  EXPECT_EQ(pin.forceVector, Vector3(0.0f));
  pin.onCollisionEnter(ball);
  pin.onCollisionEnter(ground);
  EXPECT_EQ(lane.audio.oneShotCount(), before + 1);  // the still ball gave it no velocity
}

TEST(PinRackPhysicsTest, RemoteThrowFreezesStandingPinsAndPushesTheOthersOnTime) {
  PinScene lane;
  auto& received = GameManager::Instance()._receivePinInfo;
  for (auto& info : received) info = GameManager::PIN_INFO{0.0f, true};
  received[0] = GameManager::PIN_INFO{0.5f, false};
  received[1] = GameManager::PIN_INFO{0.0f, true};
  GameManager::Instance().isComputer = false;
  lane.player = ConstantData::PLAYER_MULTI;
  GameObject& ball = lane.rollBall(0.0f, 97.2f, 4.0f);  // reaches into the rack area at once
  lane.run(0.06);
  EXPECT_TRUE(lane.pin(2).body()->isKinematic());
  EXPECT_FALSE(lane.pin(1).body()->isKinematic());
  ball.destroy();  // only the push moves pin 1 now
  const Vector3 home = lane.pin(1).transform().position();
  lane.run(0.3);   // 0.36 s after entry: not yet
  EXPECT_LT(glm::length(lane.pin(1).transform().position() - home), 0.01f);
  lane.run(0.1);   // 0.46 s: pushed at 0.4 s
  EXPECT_GT(glm::length(lane.pin(1).body()->velocity()), 1.0f);
  lane.run(2.0);
  EXPECT_TRUE(lane.rack().isClearPin(0));
  const Vector3 frozen = lane.pin(2).transform().position();
  EXPECT_EQ(frozen, lane.pin(2).transform().position());
  // Settling takes the peer's verdict: pin 1 down, every other pin standing.
  int cleared = 0;
  EXPECT_EQ(lane.rack().organizationPin(cleared), 1022);
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(lane.pin(2).body()->isKinematic());  // re-stood pins are dynamic again
}

TEST(PinRackPhysicsTest, ComputerOpponentsThrowIsPlayedByThePhysics) {
  PinScene lane;
  GameManager::Instance().isComputer = true;
  auto& received = GameManager::Instance()._receivePinInfo;
  for (auto& info : received) info = GameManager::PIN_INFO{0.0f, true};
  lane.player = ConstantData::PLAYER_MULTI;
  lane.rollBall(0.3f);
  lane.run(3.0);
  EXPECT_EQ(lane.rack().getPinBitmask(), 0);  // the strike stands as played
  // No pin is held by a peer's verdict: all are dynamic but those frozen in the pit.
  for (int n = 1; n <= 10; ++n) {
    const Vector3 p = lane.pin(n).transform().position();
    if (p.y > -0.5f && p.z < LaneDimensions::PIN_DECK_END_Z) {
      EXPECT_FALSE(lane.pin(n).body()->isKinematic()) << n;
    }
  }
  // Only the local player's ball restarts the timing: this one counts from the scene's start.
  EXPECT_GT(lane.pin(1).delayTime(), 0.25f);  // the ball takes 0.3 s to the head pin
}

TEST(PinRackPhysicsTest, HundredPinFieldFallsToABall) {
  PinScene field(true);
  field.rollBall(0.0f, 70.0f);
  field.run(4.0);
  int standing = 0;
  for (const PinControl* rack : field.racks) standing += field.standingCount(*rack);
  EXPECT_LT(standing, 90);
  EXPECT_GT(standing, 0);
  for (const PinControl* rack : field.racks) {
    for (const Pin* pin : rack->_pins) EXPECT_GT(pin->transform().position().y, -LaneDimensions::PIT_DEPTH - 0.5f);
  }
}

TEST(PinRackPhysicsTest, FinishLineEndsTheThrowWhenABallLeavesIt) {
  PinScene lane;
  auto& finish = lane.lane.finishLine->addComponent<FinishLine>();
  FinishCounter counter;
  finish.setEvents(&counter);
  lane.rollBall(2.0f);  // down the side, past the pins into the pit
  lane.run(0.5);
  EXPECT_EQ(counter.finishLines, 0);
  lane.run(2.0);
  EXPECT_EQ(counter.finishLines, 1);
}

TEST(PinRackPhysicsTest, GutterCatchesTheBallUnlessTheBlockerIsOn) {
  for (const bool blocker : {false, true}) {
    PinScene lane;
    if (blocker) {
      lane.lane.gutterBlocker->setActive(true);
      LaneBuilder::setGroundWidth(*lane.lane.ground, LaneDimensions::GROUND_WIDTH_BLOCKER);
    }
    GameObject& ball = lane.rollBall(2.6f, 10.0f);
    ball.getComponent<RigidBody>()->setVelocity(Vector3(1.0f, 0.0f, 20.0f));
    lane.run(1.5);
    if (blocker) {  // and on along the deck, where the ground has ended
      ball.transform().setPosition(Vector3(3.4f, LaneDimensions::BALL_REST_Y, 101.0f));
      ball.getComponent<RigidBody>()->setVelocity(Vector3(0.0f, 0.0f, 2.0f));
      lane.run(0.5);
    }
    const float y = ball.transform().position().y;
    if (blocker) {
      EXPECT_NEAR(y, LaneDimensions::BALL_REST_Y, 0.05f);  // rolls on the widened bed
      EXPECT_LT(ball.transform().position().x, LaneDimensions::GROUND_WIDTH_BLOCKER * 0.5f);
    } else {
      EXPECT_LT(y, 0.2f);  // down in the gutter
      EXPECT_GT(ball.transform().position().x, LaneDimensions::LANE_HALF_WIDTH);
    }
  }
}

TEST(PinRackPhysicsTest, ARerackSetsEachPinNearItsSpotAnyWayRoundAndStanding) {
  PinScene lane;
  lane.run(0.1);
  PinControl& rack = lane.rack();
  std::vector<Vector3> first;
  for (int round = 0; round < 2; ++round) {
    rack.resetPin();
    lane.run(0.5);
    EXPECT_EQ(rack.getPinBitmask(), 1023);
    for (int n = 1; n <= 10; ++n) {
      const Transform& pin = lane.pin(n).transform();
      const Vector3 offset = pin.localPosition() - rack._defaultPosition[static_cast<std::size_t>(n - 1)];
      EXPECT_LE(std::abs(offset.x), PinControl::PIN_SET_TOLERANCE + 1e-4f) << n;
      EXPECT_LE(std::abs(offset.z), PinControl::PIN_SET_TOLERANCE + 1e-4f) << n;
      const Vector3 up = pin.rotation() * Vector3(0, 1, 0);
      EXPECT_GT(up.y, 0.9999f) << n;  // turned about its own axis only
      EXPECT_TRUE(lane.pin(n).body()->isSleeping()) << n;
      if (round == 0) first.push_back(pin.localPosition());
    }
  }
  // The next rack is set a little differently.
  int moved = 0;
  for (int n = 1; n <= 10; ++n) moved += lane.pin(n).transform().localPosition() != first[static_cast<std::size_t>(n - 1)];
  EXPECT_GT(moved, 5);
}

TEST(PinRackPhysicsTest, ABallReachingTheRackIsSimulatedOnFineSubsteps) {
  // The ball rolls down the lane on long substeps; the rack's volume, just ahead of the
  // head pin, asks for fine ones before the ball meets a pin.
  PinScene lane;
  lane.world.setSubStep(LanePhysics::ROLL_SUBSTEP);
  lane.rollBall(0.3f, 90.0f);
  lane.engine.runUntil([&] { return lane.world.subStep() == LanePhysics::PIN_SUBSTEP; }, 120);
  EXPECT_EQ(lane.world.subStep(), LanePhysics::PIN_SUBSTEP);
  EXPECT_EQ(lane.rack().getPinBitmask(), 1023);  // not a pin down yet
}
