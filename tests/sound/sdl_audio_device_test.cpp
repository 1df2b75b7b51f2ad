// The SDL2_mixer device, heard through SDL's disk driver: a one-shot reaches the output;
// muted, nothing does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/sdl_audio_device.h"

namespace {

// Plays a short tone through the real device while SDL writes its output to a file, then reads
// that file back for its loudest sample. The same run is done with sound and muted. The audible
// run comes first, which shows that the silence of the muted one is not just a broken setup.
std::shared_ptr<const AudioClip> tone() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  for (int i = 0; i < AudioClip::SAMPLE_RATE / 4; ++i) {
    clip->samples.push_back(static_cast<std::int16_t>(12000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / AudioClip::SAMPLE_RATE)));
  }
  return clip;
}

// Loudest sample written to the disk driver's file while `play` ran.
int loudestHeard(const std::string& file, bool muted) {
  // SDL reads these when audio is opened, so they must be set before open(). The 1 ms delay lets
  // the driver write faster than real time.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  int loudest = -1;
  {
    // The inner block closes and destroys the device before its file is read.
    SdlAudioDevice device;
    // -1 means the device did not open, unlike 0, which means that silence was written.
    if (!device.open()) return -1;
    device.setMuted(muted);
    auto clip = tone();
    device.playOneShot(clip, 1.0f, 0.0f);
    device.playMusic(clip, 1.0f);
    SDL_Delay(400);
    device.close();
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  loudest = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Low byte first: 0xE0, 0x2E gives 0x2EE0 = 12000. Without the unsigned casts a low byte of
    // 0x80 or more would be sign-extended and spoil the high byte.
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  std::remove(file.c_str());
  return loudest;
}

TEST(SdlAudioDevice, APlayedSoundReachesTheOutputAndAMutedOneDoesNot) {
  const std::string base = testing::TempDir() + "bowling_audio_" + std::to_string(getpid());
  const int heard = loudestHeard(base + "_on.raw", false);
  if (heard < 0) GTEST_SKIP() << "SDL's disk audio driver is not available";
  EXPECT_GT(heard, 3000);
  EXPECT_EQ(loudestHeard(base + "_muted.raw", true), 0);
}

}  // namespace
