// The synthesized sounds: all there, audible, not clipped; the clatter grows with the
// pins; the music loops have no seam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/sound/game_sounds.h"
#include "platform/audio/audio_clip.h"

namespace {

// Registers the synthesized sounds, fetches them by name from the shared clip registry and
// measures their samples. Loudness is the root mean square, clipping shows in the peak, and a
// loop's seam is judged against the steps inside the clip. Each test registers the sounds itself,
// so it can run alone or in any order.
double rms(const AudioClip& clip) {
  double sum = 0.0;
  for (std::int16_t s : clip.samples) sum += static_cast<double>(s) * s;
  // An empty clip gives 0 / 0, which is not a number, and the loudness check then fails as it
  // should.
  return std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

// The list is kept by hand: a new sound name is checked only once it is added here.
const char* const kAllNames[] = {SoundNames::BALL_THROW, SoundNames::BALL_ROLL, SoundNames::BALL_GUTTER,
                                 SoundNames::BALL_GUTTER_ROLL, SoundNames::BALL_PIN, SoundNames::PIN_HIT, SoundNames::PIN_FALL,
                                 SoundNames::PIN_HIT_LIGHT, SoundNames::PIN_HIT_MEDIUM, SoundNames::PIN_HIT_STRONG,
                                 SoundNames::BUTTON_CLICK, SoundNames::STRIKE, SoundNames::SPARE, SoundNames::MISS,
                                 SoundNames::CONTINUE, SoundNames::ITEM_USE, SoundNames::BGM_MENU, SoundNames::BGM_MATCH};

TEST(GameSounds, EverySoundIsRegisteredAudibleAndWithinRange) {
  GameSounds::registerAll();
  for (const char* name : kAllNames) {
    auto clip = AudioClips::get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_GT(clip->seconds(), 0.05f) << name;
    EXPECT_GT(rms(*clip), 300.0) << name << " is silent";
    int peak = 0;
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Full scale for 16 bits is 32767, so the limit leaves a small margin below it.
    EXPECT_LT(peak, 32700) << name << " clips";
  }
}

TEST(GameSounds, ClatterGrowsWithThePinsHit) {
  GameSounds::registerAll();
  struct Case {
    int pins;
    const char* name;
  };
  // Both sides of each boundary are covered: 2 is light and 3 medium, 6 is medium and 7 strong. A
  // count above ten still gets the strong sound.
  for (const Case c : {Case{1, SoundNames::PIN_HIT_LIGHT}, Case{2, SoundNames::PIN_HIT_LIGHT}, Case{3, SoundNames::PIN_HIT_MEDIUM},
                       Case{6, SoundNames::PIN_HIT_MEDIUM}, Case{7, SoundNames::PIN_HIT_STRONG}, Case{10, SoundNames::PIN_HIT_STRONG},
                       Case{100, SoundNames::PIN_HIT_STRONG}}) {
    EXPECT_STREQ(GameSounds::pinClatterFor(c.pins), c.name) << c.pins;
  }
  const auto light = AudioClips::get(SoundNames::PIN_HIT_LIGHT);
  const auto medium = AudioClips::get(SoundNames::PIN_HIT_MEDIUM);
  const auto strong = AudioClips::get(SoundNames::PIN_HIT_STRONG);
  // More pins: a longer and fuller sound (energy = loudness times length).
  auto energy = [](const AudioClip& c) { return rms(c) * rms(c) * c.seconds(); };
  EXPECT_LT(energy(*light), energy(*medium));
  EXPECT_LT(energy(*medium), energy(*strong));
  EXPECT_LT(light->seconds(), strong->seconds());
}

TEST(GameSounds, MusicLoopsJoinWithoutAClick) {
  GameSounds::registerAll();
  for (const char* name : {SoundNames::BGM_MENU, SoundNames::BGM_MATCH}) {
    auto clip = AudioClips::get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->seconds(), 10.0f) << name;
    // The step from the last sample to the first is no bigger than steps inside.
    int largestStep = 0;
    for (std::size_t i = 1; i < clip->samples.size(); ++i) {
      // Samples are widened to int before subtracting, so even a jump from -32768 to 32767 gives
      // 65535 without overflow.
      largestStep = std::max(largestStep, std::abs(clip->samples[i] - clip->samples[i - 1]));
    }
    // When a loop repeats, the first sample follows the last. A jump there larger than the steps
    // within the music would be heard as a click.
    EXPECT_LE(std::abs(clip->samples.front() - clip->samples.back()), largestStep) << name;
  }
}

}  // namespace
