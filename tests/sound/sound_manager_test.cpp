// The sound manager's music, one-shots and mute, against a device that records calls.
#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/scene/engine.h"
#include "sound/sound_manager.h"

namespace {

// Drives the sound manager through its static calls while a recording device is installed as the
// audio output. The device counts music starts and passes them on to the null device, whose state
// the tests read for the current music, the one-shot count and the mute flag. Comparing counts
// before and after a call shows whether a request started anything.
class RecordingDevice : public NullAudioDevice {
 public:
  void playMusic(const std::shared_ptr<const AudioClip>& clip, float volume) override {
    ++musicStarts;
    NullAudioDevice::playMusic(clip, volume);
  }
  int musicStarts = 0;
};

std::shared_ptr<const AudioClip> clip(const char* name) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->samples.assign(100, 1000);
  return c;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioDevice::install(&device);
    engine.scenes().registerScene("MainScene", [](Scene&) {});
    engine.scenes().registerScene("GameScene", [](Scene&) {});
    engine.scenes().loadSceneNow("MainScene");
  }
  // The installed device is a member of the fixture, so it is taken out before the fixture is
  // destroyed.
  void TearDown() override { AudioDevice::install(nullptr); }

  // Declared before the engine so that it is destroyed after it.
  RecordingDevice device;
  Engine engine;
};

TEST_F(SoundManagerTest, TheSameMusicGoesOnAcrossScenesWithoutARestart) {
  auto menu = clip("bgm_menu");
  SoundManager::PlayBGM(menu);
  engine.scenes().loadSceneNow("GameScene");
  SoundManager::PlayBGM(menu);
  // The second request names the clip already playing, so the count stays at 1; a restart would
  // make it 2.
  EXPECT_EQ(device.musicStarts, 1);
  EXPECT_EQ(device.music(), menu);
  EXPECT_EQ(SoundManager::Instance().gameObject().name(), "SoundManager");
  SoundManager::PlayBGM(clip("bgm_match"));
  EXPECT_EQ(device.musicStarts, 2);
}

TEST_F(SoundManagerTest, MutedOneShotsAreSilentAndNewMusicStillSwitches) {
  auto click = clip("button_click");
  SoundManager::PlaySound(click, 1.0f);
  EXPECT_EQ(device.oneShotCount(), 1);
  SoundManager::SetMute(true);
  SoundManager::PlaySound(click, 1.0f);
  // Still 1: the muted request was dropped, not kept for later. After unmuting, one more request
  // brings the count to just 2.
  EXPECT_EQ(device.oneShotCount(), 1);
  auto match = clip("bgm_match");
  SoundManager::PlayBGM(match);
  EXPECT_EQ(device.music(), match);
  EXPECT_TRUE(device.muted());
  SoundManager::SetMute(false);
  SoundManager::PlaySound(click, 1.0f);
  EXPECT_EQ(device.oneShotCount(), 2);
}

}  // namespace
