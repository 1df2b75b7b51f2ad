// The instant replay in a real match with its in-game screen, headless: a strike is
// recorded as it was simulated and offered for a replay, which shows the recorded poses
// on stand-ins; a plain count is not offered; a replay skipped half-way leaves the match
// exactly as it would have been without it.
#include <gtest/gtest.h>

#include <cstring>

#include "lane/pin.h"
#include "lane/pin_control.h"
#include "lane/replay/instant_replay.h"
#include "lane/replay/replay_player.h"
#include "lane/replay/throw_recorder.h"
#include "platform/audio/audio_device.h"
#include "platform/core/time.h"
#include "ui_hud/hud_test_fixture.h"
#include "window/replay_wiring.h"

namespace {

/// The live poses at every physics step while the replay's recorder records.
class TruthTaker : public Component {
 public:
  TruthTaker(InstantReplay& replay, std::vector<Transform*> bodies) : _replay(replay), _bodies(std::move(bodies)) {}
  void fixedUpdate() override {
    if (!_replay.recorder().recording()) return;
    std::vector<RecordedPose> poses;
    for (Transform* body : _bodies) poses.push_back({body->position(), body->rotation()});
    frames.push_back(poses);
  }
  std::vector<std::vector<RecordedPose>> frames;

 private:
  InstantReplay& _replay;
  std::vector<Transform*> _bodies;
};

/// Notes when each sound was played, as seconds of the replay shown.
class HeardSounds : public AudioDevice {
 public:
  explicit HeardSounds(InstantReplay& replay) : _replay(replay) {}
  void playOneShot(const std::shared_ptr<const AudioClip>&, float, float) override {
    at.push_back(_replay.playing() ? _replay.player().playhead() : -1.0f);
  }
  void playMusic(const std::shared_ptr<const AudioClip>&, float) override {}
  void stopMusic() override {}
  void setMuted(bool) override {}
  bool muted() const override { return false; }
  std::vector<float> at;

 private:
  InstantReplay& _replay;
};

/// Everything a match decides and where its live ball and pins are, to the last bit.
struct MatchState {
  std::vector<int> counts;
  std::vector<int> names;
  std::vector<float> poses;
  double time = 0.0;
  bool operator==(const MatchState&) const = default;
};

class InstantReplayTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    GameScenes::registerAll(engine.scenes(), [this](Scene& scene) { build(scene); });
  }
  void TearDown() override {
    match.reset();
    HudTest::TearDown();
  }

  void build(Scene& scene) {
    match.reset();
    MapTools& map = MapTools::createInScene(scene);
    PhysicsMatchOptions options;
    options.stageBuilder = &map;
    options.throws = throws;
    match = std::make_unique<PhysicsMatch>(buildPhysicsMatchScene(scene, options));
    map.setGame(match->game);
    replay = ReplayWiring::install(scene, *match, nullptr);
    names.clear();
    match->game->ballCounted.add([this](int) { names.push_back(match->game->lastSplitState()); });
    std::vector<Transform*> live{&scene.find("Ball/BallModel")->transform()};
    for (const auto& object : scene.objects()) {
      if (object->name() == "TwinBallModel") live.push_back(&object->transform());
    }
    for (Pin* pin : match->racks.front()->_pins) live.push_back(&pin->transform());
    liveBodies = live;
    truth = &scene.createObject("Truth").addComponent<TruthTaker>(*replay, live);
  }

  void play(std::vector<ThrowGesture> gestures) {
    throws = std::move(gestures);
    // Each match starts afresh, not from the last one's resume snapshot.
    for (const char* file : {ConstantData::TEMP_STAGE_FILE, ConstantData::TEMP_OFFLINE_FILE}) DataFolder::remove(file);
    // The engine's physics steps and its frames fall in step every six frames: every
    // match starts at the same place of that cycle.
    while (Time::frameCount() % 6 != 0) engine.runFrame();
    startMatch(GameManager::GameModeType::STAGE);
    ASSERT_NE(replay, nullptr);
  }
  /// Runs until the pin-state notice of ball `count` (1 = the first) shows.
  bool runUntilNotice(std::size_t count) {
    return runUntil([&] { return names.size() >= count && hud()->uiState() == INGAME_UI_STAGE::PINSTATE_NOTICE; }, 60);
  }
  bool offered() { return findButton("showReplay") != nullptr; }

  MatchState state() {
    MatchState s;
    for (const Score& score : game()->myScore()) s.counts.push_back(score.pinCount);
    for (SPLIT_TYPE name : names) s.names.push_back(static_cast<int>(name));
    for (Transform* body : liveBodies) {
      const Vector3 p = body->localPosition();
      const Quaternion q = body->localRotation();
      for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) s.poses.push_back(f);
      s.poses.push_back(body->gameObject().activeSelf() ? 1.0f : 0.0f);
    }
    s.time = Time::timeSinceLevelLoad();
    return s;
  }

  std::vector<ThrowGesture> throws;
  std::unique_ptr<PhysicsMatch> match;
  InstantReplay* replay = nullptr;
  TruthTaker* truth = nullptr;
  std::vector<Transform*> liveBodies;
  std::vector<SPLIT_TYPE> names;
};

// A pocket ball strikes; the second frame's first ball, rolled straight from the left,
// knocks some pins down and leaves pins that have no name worth a replay.
const ThrowGesture STRIKE{0.3f, 0.0f};
const ThrowGesture PLAIN_COUNT{-1.2f, 0.0f};

float angleBetween(const Quaternion& a, const Quaternion& b) {
  return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b)))));
}

TEST_F(InstantReplayTest, AStrikeIsOfferedAndItsReplayShowsTheRecordedPosesAndAPlainCountIsNot) {
  play({STRIKE, PLAIN_COUNT});
  ASSERT_TRUE(runUntilNotice(1));
  ASSERT_EQ(names[0], SPLIT_TYPE::STRIKE);
  EXPECT_TRUE(offered());

  // The recording is the throw as it was simulated, from its release to its count.
  const ThrowRecording take = replay->recorder().last();
  ASSERT_EQ(take.frameCount(), static_cast<int>(truth->frames.size()));
  EXPECT_GT(take.seconds(), 4.0f);
  for (int f = 0; f < take.frameCount(); ++f) {
    for (int b = 0; b < take.bodyCount(); ++b) {
      const RecordedPose& real = truth->frames[static_cast<std::size_t>(f)][static_cast<std::size_t>(b)];
      const RecordedPose kept = take.pose(f, b);
      ASSERT_LE(glm::length(kept.position - real.position), ThrowRecording::POSITION_STEP) << f << " " << b;
      ASSERT_LT(angleBetween(kept.rotation, real.rotation), 0.001f) << f << " " << b;
    }
  }

  HeardSounds heard(*replay);
  AudioDevice::install(&heard);
  tap("showReplay");
  ASSERT_TRUE(replay->playing());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Over the action only the skip control and the replay mark.
  EXPECT_TRUE(hud()->isShown("replayOverlay"));
  EXPECT_NE(findButton("skipReplay"), nullptr);
  EXPECT_FALSE(hud()->isShown("pinStateNotice"));
  EXPECT_FALSE(hud()->isShown("stageUI"));
  EXPECT_FALSE(hud()->isShown("pause"));

  const std::vector<Transform*>& standIns = replay->cast().standIns();
  int framesShown = 0, stepsShownExactly = 0;
  while (replay->playing()) {
    ASSERT_LT(++framesShown, 60 * 60);
    const ReplayPlayer& player = replay->player();
    for (std::size_t b = 0; b < standIns.size(); ++b) {
      ASSERT_LT(glm::length(standIns[b]->position() - player.shown()[b].position), 1e-4f);
    }
    const float step = player.playhead() / ThrowRecording::FRAME_SECONDS;
    if (std::abs(step - std::round(step)) < 1e-3f) {
      ASSERT_EQ(player.shown(), take.frame(static_cast<int>(std::round(step)))) << step;  // the record itself
      ++stepsShownExactly;
    }
    engine.runFrame();
  }
  EXPECT_GT(stepsShownExactly, 20);
  // Heard: the release as it starts, then the ball on the pins and their clatter when
  // the first pin moves, a little after the ball reached the deck.
  AudioDevice::install(nullptr);
  float ballAtDeck = -1.0f;
  for (int f = 0; f < take.frameCount() && ballAtDeck < 0.0f; ++f) {
    if (take.pose(f, 0).position.z >= ReplayPlayer::PIN_DECK_Z) ballAtDeck = static_cast<float>(f) * ThrowRecording::FRAME_SECONDS;
  }
  ASSERT_EQ(heard.at.size(), 3u);
  EXPECT_EQ(heard.at[0], 0.0f);
  EXPECT_GT(heard.at[1], ballAtDeck);
  EXPECT_LT(heard.at[1], ballAtDeck + 1.0f);
  EXPECT_EQ(heard.at[2], heard.at[1]);
  // Slow around the impact: longer than the throw itself took.
  EXPECT_GT(framesShown, static_cast<int>(take.seconds() * 60.0f) + 60);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(hud()->isShown("replayOverlay"));
  EXPECT_TRUE(hud()->isShown("pinStateNotice"));
  EXPECT_FALSE(offered());  // seen once: the notice goes on without the button

  ASSERT_TRUE(runUntilNotice(2));
  EXPECT_EQ(names[1], SPLIT_TYPE::ERROR);
  EXPECT_GT(game()->myScore().back().pinCount, 0);
  EXPECT_LT(game()->myScore().back().pinCount, 10);
  EXPECT_FALSE(offered());
}

TEST_F(InstantReplayTest, ASkippedReplayLeavesTheMatchAsIfItHadNotBeenShown) {
  // Without a replay: the state when the second ball has been counted.
  play({STRIKE, PLAIN_COUNT});
  ASSERT_TRUE(runUntilNotice(2));
  const MatchState without = state();

  // With one, ended by the back key (Escape, a pad's B) half-way, and with one ended by
  // a tap at once.
  for (const bool byBackKey : {true, false}) {
    play({STRIKE, PLAIN_COUNT});
    ASSERT_TRUE(runUntilNotice(1));
    const MatchState before = state();
    tap("showReplay");
    ASSERT_TRUE(replay->playing());
    if (byBackKey) {
      for (int f = 0; f < 150; ++f) engine.runFrame();
      ASSERT_TRUE(replay->playing());
      manager().OnBackKey();
    } else {
      tap("skipReplay");
    }
    EXPECT_FALSE(replay->playing());
    EXPECT_EQ(state(), before);  // the live lane, the score and the time as they were
    engine.runFrame();
    EXPECT_TRUE(hud()->isShown("pinStateNotice"));
    EXPECT_TRUE(topPopup() == "none") << topPopup();  // the back key did not pause
    ASSERT_TRUE(runUntilNotice(2));
    const MatchState with = state();
    EXPECT_EQ(with.counts, without.counts);
    EXPECT_EQ(with.names, without.names);
    EXPECT_EQ(with.time, without.time);
    EXPECT_EQ(with.poses, without.poses) << (byBackKey ? "back key" : "tap");  // to the last bit
  }
}

}  // namespace
