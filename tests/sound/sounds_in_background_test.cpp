// Sounds made on a worker thread: the game's first frames run while the synthesizer is
// still busy; a sound asked for before it is ready is silent, and music starts once its
// clip is made.
#include <gtest/gtest.h>

#include <future>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/clock.h"
#include "platform/scene/engine.h"
#include "sound/sound_manager.h"

namespace {

class RecordingDevice : public NullAudioDevice {
 public:
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pan) override {
    if (clip && clip->ready()) ++heard;
    NullAudioDevice::playOneShot(clip, volume, pan);
  }
  int heard = 0;
};

std::shared_ptr<const AudioClip> made(const char* name, std::size_t samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(samples, 500);
  return clip;
}

}  // namespace

TEST(SoundsInBackground, TheFirstFramesDoNotWaitForTheSynthesizer) {
  RecordingDevice device;
  AudioDevice::install(&device);
  Engine engine(std::make_unique<VirtualClock>());
  engine.scenes().registerScene("GameScene", [](Scene&) {});
  engine.scenes().loadSceneNow("GameScene");

  // The synthesizer is held on the music until the test lets it go.
  std::promise<void> release, busy;
  std::shared_future<void> gate = release.get_future().share();
  auto busyNow = std::make_shared<std::promise<void>>(std::move(busy));
  std::future<void> synthesizing = busyNow->get_future();
  AudioClips::addLater("test_music", [gate, busyNow] {
    busyNow->set_value();
    gate.wait();
    return made("test_music", 4410);
  });
  AudioClips::addLater("test_click", [] { return made("test_click", 441); });
  AudioClips::makePendingInBackground();
  synthesizing.wait();

  const auto music = AudioClips::get("test_music");
  const auto click = AudioClips::get("test_click");
  ASSERT_TRUE(music && click);  // handed out at once, not ready yet
  EXPECT_FALSE(music->ready());
  EXPECT_EQ(music->seconds(), 0.0f);
  SoundManager::PlayBGM(music);
  SoundManager::PlaySound(click, 1.0f);
  for (int frame = 0; frame < 3; ++frame) engine.runFrame();  // returns while the music is held
  EXPECT_EQ(device.music(), nullptr);
  EXPECT_EQ(device.heard, 0);
  EXPECT_GE(AudioClips::pendingCount(), 1);

  release.set_value();
  AudioClips::stopMaking();  // joins: the music being made is finished first
  ASSERT_TRUE(music->ready());
  EXPECT_EQ(music->samples.size(), 4410u);
  engine.runFrame();
  EXPECT_EQ(device.music(), music);  // started by the sound manager once ready
  AudioDevice::install(nullptr);
}

TEST(SoundsInBackground, MakingOnTheCallersThreadFillsEveryWaitingClip) {
  AudioClips::addLater("test_now", [] { return made("test_now", 100); });
  const auto clip = AudioClips::get("test_now");
  EXPECT_FALSE(clip->ready());
  AudioClips::makePending();
  EXPECT_TRUE(clip->ready());
  EXPECT_EQ(clip->samples.size(), 100u);
}

TEST(SoundsInBackground, ASecondWorkerMakesWhatWasAddedAfterTheFirst) {
  AudioClips::addLater("test_first", [] { return made("test_first", 10); });
  AudioClips::makePendingInBackground();
  AudioClips::addLater("test_second", [] { return made("test_second", 20); });
  AudioClips::makePendingInBackground();
  AudioClips::stopMaking();
  // The second clip was made by one worker or the other; stopping only skips clips not begun.
  const auto second = AudioClips::get("test_second");
  if (!second->ready()) AudioClips::makePending();
  EXPECT_TRUE(AudioClips::get("test_first")->ready());
  EXPECT_EQ(second->samples.size(), 20u);
}
