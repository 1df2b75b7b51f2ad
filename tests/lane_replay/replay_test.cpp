// A throw recorded as it is simulated plays back exactly as recorded, small, and leaves
// the lane, the camera and the match's time as they were.
#include <gtest/gtest.h>

#include "lane/cameras/replay_camera.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/replay/replay_player.h"
#include "lane/replay/throw_recorder.h"
#include "lane/scene/throw_lab.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

/// The true poses at every step, beside the recorder.
class TruthTaker : public Component {
 public:
  // Index b here is the same body as in the recorder's list, so frames[f][b] can be set against
  // take.pose(f, b).
  std::vector<Transform*> bodies;
  std::vector<std::vector<RecordedPose>> frames;
  bool on = false;
  void fixedUpdate() override {
    // Steps outside the take are dropped; otherwise frame f here and frame f of the recording
    // would be different moments.
    if (!on) return;
    std::vector<RecordedPose> poses;
    for (Transform* body : bodies) poses.push_back({body->position(), body->rotation()});
    frames.push_back(poses);
  }
};

// The ball is at index 0, which the tests rely on when they read pose(f, 0), and the ten pins
// follow in the order the scene finds them.
std::vector<Transform*> bodiesOf(ThrowLab& lab) {
  std::vector<Transform*> bodies{&lab.ball().transform()};
  for (Pin* pin : lab.engine().activeScene().findComponents<Pin>()) bodies.push_back(&pin->transform());
  return bodies;
}

// The angle in radians of the turn from one rotation to the other. q and -q are the same rotation,
// hence the abs; the min keeps a dot product rounded above 1 from making acos return NaN. A dot of
// 0.5 gives 2 * 60 = 120 degrees.
float angleBetween(const Quaternion& a, const Quaternion& b) {
  return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b)))));
}

// Each test gets its own lab with one computer throw already simulated and recorded, so it starts
// with the ball and pins where that throw left them.
class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& scene = lab.engine().activeScene();
    bodies = bodiesOf(lab);
    GameObject& object = scene.createObject("Replay");
    recorder = &object.addComponent<ThrowRecorder>();
    truth = &object.addComponent<TruthTaker>();
    player = &object.addComponent<ReplayPlayer>();
    recorder->watch(bodies);
    truth->bodies = bodies;
    // The bodies must be watched before the take starts. Recorder and truth are switched on
    // together before the throw and off together after it, so both see the same steps.
    recorder->startTake();
    truth->on = true;
    outcome = lab.throwComputerFirstBall();
    recorder->stop();
    truth->on = false;
  }

  ThrowLab lab{0, 7};
  std::vector<Transform*> bodies;
  ThrowRecorder* recorder = nullptr;
  TruthTaker* truth = nullptr;
  ReplayPlayer* player = nullptr;
  ThrowOutcome outcome;
};

TEST_F(ReplayTest, EveryStepIsKeptSmallAndCloseToWhatWasSimulated) {
  const ThrowRecording& take = recorder->last();
  ASSERT_EQ(bodies.size(), 11u);
  // Fatal on a mismatch, because the loop below indexes the truth by the recording's frame
  // numbers.
  ASSERT_EQ(take.frameCount(), static_cast<int>(truth->frames.size()));
  EXPECT_GT(take.frameCount(), 100);
  EXPECT_EQ(take.byteSize(), static_cast<std::size_t>(take.frameCount()) * 11 * ThrowRecording::BYTES_PER_POSE);
  float worstPosition = 0.0f, worstAngle = 0.0f;
  for (int f = 0; f < take.frameCount(); ++f) {
    for (int b = 0; b < 11; ++b) {
      const RecordedPose kept = take.pose(f, b);
      const RecordedPose real = truth->frames[static_cast<std::size_t>(f)][static_cast<std::size_t>(b)];
      worstPosition = std::max(worstPosition, glm::length(kept.position - real.position));
      worstAngle = std::max(worstAngle, angleBetween(kept.rotation, real.rotation));
    }
  }
  // The limit holds for the length of the whole error, which is stricter than a step per axis:
  // half a step off on all three axes is 0.87 of a step and passes, a full step off on two is 1.41
  // and fails.
  EXPECT_LE(worstPosition, ThrowRecording::POSITION_STEP);  // within a step on each axis
  EXPECT_LT(worstAngle, 0.001f);                            // radians
  // The ball travelled down the lane in the record.
  EXPECT_GT(take.pose(take.frameCount() - 1, 0).position.z, take.pose(0, 0).position.z + 50.0f);
}

TEST_F(ReplayTest, PlayingBackShowsTheRecordedPosesExactlyAndPutsEverythingBack) {
  // A copy, so the playback reads a take of its own and not the recorder's.
  const ThrowRecording take = recorder->last();
  std::vector<RecordedPose> before;
  for (Transform* body : bodies) before.push_back({body->position(), body->rotation()});
  ReplayCamera& camera = ReplayCamera::install(lab.engine().activeScene(), nullptr);
  const float scaleBefore = Time::timeScale();
  bool ended = false;
  player->finished.add([&] { ended = true; });

  // A frame of the lab's clock is 1/60 s: at 1.2x each frame shows the next physics step.
  player->play(take, bodies, &camera, 1.2f);
  // The replay has to advance on a clock that ignores the time scale, since the loop below plays
  // it to the end while the scale is 0.
  EXPECT_EQ(Time::timeScale(), 0.0f);  // the match stands still
  EXPECT_TRUE(camera.camera()->enabled());  // the replay's camera draws
  std::vector<ReplayPlayer::Shot> shots;
  // The pose is checked before the frame runs, so play() itself must already show step 0. At 1.2x
  // a frame moves the record by 1.2 / 60 = 0.02 s, one step, so frame f shows step f.
  for (int f = 0; player->playing(); ++f) {
    // Stops the test if the replay never ends; the five spare frames let it hold the last step,
    // which the min below allows for.
    ASSERT_LT(f, take.frameCount() + 5);
    const int step = std::min(f, take.frameCount() - 1);
    ASSERT_EQ(player->shown(), take.frame(step)) << "frame " << f;  // the record itself
    for (int b = 0; b < 11; ++b) {
      // Read back through the scene's hierarchy (a pin lives under its rack): the same
      // pose to the last bits of a float.
      const Transform& body = *bodies[static_cast<std::size_t>(b)];
      EXPECT_LT(glm::length(body.position() - take.pose(step, b).position), 1e-4f) << "frame " << f << " body " << b;
      EXPECT_LT(angleBetween(body.rotation(), take.pose(step, b).rotation), 1e-3f) << "frame " << f << " body " << b;
    }
    // Runs of the same shot collapse into one entry, leaving only the order of the cuts.
    if (shots.empty() || shots.back() != player->shot()) shots.push_back(player->shot());
    lab.engine().runFrame();
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(shots, std::vector<ReplayPlayer::Shot>({ReplayPlayer::Shot::BEHIND_BALL, ReplayPlayer::Shot::LOW_AT_PINS,
                                                    ReplayPlayer::Shot::SIDE}));
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    EXPECT_LT(glm::length(bodies[b]->position() - before[b].position), 1e-4f);
    EXPECT_LT(angleBetween(bodies[b]->rotation(), before[b].rotation), 1e-3f);
  }
  EXPECT_FALSE(camera.camera()->enabled());  // the match's cameras draw again
  EXPECT_EQ(Time::timeScale(), scaleBefore);
}

// The camera is optional here: a null one still plays the bodies.
TEST_F(ReplayTest, ASkipEndsAtOnceAndASlowReplayBlendsBetweenSteps) {
  const ThrowRecording take = recorder->last();
  const Vector3 ballBefore = bodies[0]->position();
  player->play(take, bodies, nullptr, ReplayPlayer::SLOW_SPEED);
  for (int f = 0; f < 30; ++f) lab.engine().runFrame();
  EXPECT_TRUE(player->playing());
  // The playhead counts seconds of the record, not of the clock: 30 frames are half a second,
  // scaled by the speed.
  EXPECT_NEAR(player->playhead(), 30.0f / 60.0f * ReplayPlayer::SLOW_SPEED, 1e-3f);
  // The bodies must be back as soon as skip() returns; no frame runs before the checks.
  player->skip();
  EXPECT_FALSE(player->playing());
  EXPECT_LT(glm::length(bodies[0]->position() - ballBefore), 1e-4f);
}

TEST_F(ReplayTest, ABodyOffTheLaneWhenTheThrowBeganIsHiddenWhileItPlaysAndComesBackAfter) {
  ThrowRecording take = recorder->last();
  std::vector<bool> shown(bodies.size(), true);
  shown[4] = false;  // a pin the frame's first ball had cleared away
  take.setShown(shown);
  // Both bodies are set opposite to the record, so the replay has to hide one and show the other,
  // and then undo both.
  bodies[4]->gameObject().setActive(true);   // on the lane now (a fresh rack)
  bodies[5]->gameObject().setActive(false);  // hidden now, on the lane in the record
  player->play(take, bodies, nullptr);
  EXPECT_FALSE(bodies[4]->gameObject().activeSelf());
  EXPECT_TRUE(bodies[5]->gameObject().activeSelf());
  player->skip();
  EXPECT_TRUE(bodies[4]->gameObject().activeSelf());
  EXPECT_FALSE(bodies[5]->gameObject().activeSelf());
}

TEST_F(ReplayTest, ASlowReplayAroundTheImpactPlaysTheRestAtItsOwnSpeed) {
  const ThrowRecording take = recorder->last();
  player->slowNearImpact = true;
  player->play(take, bodies, nullptr, 1.0f);
  // Negative means not found yet. The impact is the first frame with the ball at or past the pin
  // deck, turned into record seconds: frame 150 at 0.02 s a frame would be 3 s.
  float impact = -1.0f;
  for (int f = 0; f < take.frameCount() && impact < 0.0f; ++f) {
    if (take.pose(f, 0).position.z >= ReplayPlayer::PIN_DECK_Z) impact = static_cast<float>(f) * ThrowRecording::FRAME_SECONDS;
  }
  // Also fails if the ball never reached the deck, as impact would still be -1.
  ASSERT_GT(impact, 1.0f);
  EXPECT_EQ(player->speedAt(0.0f), 1.0f);
  EXPECT_EQ(player->speedAt(impact), ReplayPlayer::SLOW_SPEED);
  // Probes 0.01 s either side of the end of the slow stretch, which begins at the impact itself.
  EXPECT_EQ(player->speedAt(impact + ReplayPlayer::SLOW_SECONDS - 0.01f), ReplayPlayer::SLOW_SPEED);
  EXPECT_EQ(player->speedAt(impact + ReplayPlayer::SLOW_SECONDS + 0.01f), 1.0f);
  player->skip();
}

TEST(ThrowRecording, PackingKeepsPositionsAndTurnsWithinItsSteps) {
  struct Case {
    Vector3 position;
    Vector3 euler;
  };
  // The last case lies far outside the lane to show that a coordinate too large to store is held
  // at the limit instead of wrapping round.
  for (const Case& c : {Case{{0, 0.5f, 0}, {0, 0, 0}}, Case{{-2.7f, 0.5f, 117}, {90, 45, 10}},
                        Case{{3.1f, -4, 100.25f}, {-170, 5, 179}}, Case{{500, -500, 1e9f}, {0, 0, 0}}}) {
    const RecordedPose pose{c.position, math::fromEuler(c.euler)};
    const RecordedPose kept = ThrowRecording::packed(pose);
    for (int axis = 0; axis < 3; ++axis) {
      // 32767 is the largest signed 16-bit value, so this is the farthest position that many steps
      // can reach.
      const float limit = 32767.0f * ThrowRecording::POSITION_STEP;
      const float expected = std::clamp(c.position[axis], -limit, limit);
      EXPECT_NEAR(kept.position[axis], expected, ThrowRecording::POSITION_STEP) << axis;
    }
    EXPECT_LT(angleBetween(kept.rotation, pose.rotation), 0.001f);
  }
}

// Watching bodies is not enough to record them: 30 frames pass and the take stays empty.
TEST(ThrowRecorder, JoiningASceneRecordsNothingUntilATakeStarts) {
  ThrowLab lab{0, 7};
  ThrowRecorder& recorder = lab.engine().activeScene().createObject("Recorder").addComponent<ThrowRecorder>();
  recorder.watch(bodiesOf(lab));
  for (int f = 0; f < 30; ++f) lab.engine().runFrame();
  EXPECT_FALSE(recorder.recording());
  EXPECT_EQ(recorder.last().frameCount(), 0);
  recorder.startTake();
  // Three frames are 0.05 s, enough for at least two physics steps of 0.02 s; a single frame of
  // 1/60 s could pass without one.
  for (int f = 0; f < 3; ++f) lab.engine().runFrame();
  EXPECT_TRUE(recorder.recording());
  // last() already gives the take in progress, before any stop().
  EXPECT_GT(recorder.last().frameCount(), 0);
}

TEST(ThrowRecorder, KeepsWhichBodiesWereOnTheLaneWhenTheThrowBegan) {
  ThrowLab lab{0, 7};
  std::vector<Transform*> bodies = bodiesOf(lab);
  bodies[3]->gameObject().setActive(false);  // a pin cleared away by the frame's first ball
  ThrowRecorder& recorder = lab.engine().activeScene().createObject("Recorder").addComponent<ThrowRecorder>();
  recorder.watch(bodies);
  recorder.startTake();
  lab.engine().runFrame();
  // The pin returns while the take is still running, and the record must go on saying it was
  // absent at the start.
  bodies[3]->gameObject().setActive(true);
  for (int b = 0; b < static_cast<int>(bodies.size()); ++b) EXPECT_EQ(recorder.last().shown(b), b != 3) << b;
}

}  // namespace
