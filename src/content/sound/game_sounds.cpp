// Making the sound effects.
#include "content/sound/game_sounds.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "content/sound/music.h"
#include "content/sound/synth.h"
#include "content_version/sounds.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/content_cache.h"

namespace {

// One pin knocked: hard maple rings in a few inharmonic partials, with a click.
void pinTock(Synth& s, float at, float pitch, float gain) {
  s.strike(at, {620.0f * pitch, 1010.0f * pitch, 1730.0f * pitch, 2580.0f * pitch}, {0.05f, 0.035f, 0.02f, 0.012f}, gain);
  s.noiseBurst(at, 0.03f, 0.006f, 0.8f, gain * 0.6f);
}

// Pins falling together: the more pins, the more knocks, spread wider and louder.
std::shared_ptr<const AudioClip> clatter(const char* name, int knocks, float spread, std::uint32_t seed, bool ballImpact,
                                        float peak) {
  Synth s(spread + 0.6f, seed);
  if (ballImpact) {
    s.thump(0.0f, 0.35f, 140.0f, 55.0f, 0.9f);
    s.noiseBurst(0.0f, 0.12f, 0.03f, 0.4f, 0.6f);
  }
  std::uint32_t state = seed * 7919u + 13u;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int k = 0; k < knocks; ++k) {
    // Knocks bunch up at the start, then thin out as pins settle.
    const float at = (ballImpact ? 0.02f : 0.0f) + spread * std::pow(next(), 1.8f);
    const float gain = 0.35f + 0.45f * next();
    pinTock(s, at, 0.85f + 0.35f * next(), gain * (1.0f - 0.5f * at / (spread + 0.01f)));
    if (next() < 0.3f) s.thump(at, 0.12f, 180.0f, 90.0f, 0.25f);  // a pin hitting the deck
  }
  s.normalize(peak);
  s.fade(0.0f, 0.08f);
  return s.toClip(name);
}

// One pin against another: a single bright knock, varied a little by where it is struck.
std::shared_ptr<const AudioClip> pinKnock() {
  Synth s(0.35f, 45);
  pinTock(s, 0.0f, 1.0f, 0.8f);
  pinTock(s, 0.012f, 1.18f, 0.35f);
  s.normalize(0.6f);
  s.fade(0.0f, 0.05f);
  return s.toClip(SoundNames::PIN_HIT);
}

// A pin landing on the deck: a dull thud with a short wooden rattle.
std::shared_ptr<const AudioClip> pinFall() {
  Synth s(0.45f, 46);
  s.thump(0.0f, 0.25f, 170.0f, 80.0f, 0.8f);
  pinTock(s, 0.0f, 0.7f, 0.3f);
  pinTock(s, 0.07f, 0.75f, 0.15f);
  s.noiseBurst(0.0f, 0.06f, 0.015f, 0.3f, 0.3f);
  s.normalize(0.55f);
  s.fade(0.0f, 0.05f);
  return s.toClip(SoundNames::PIN_FALL);
}

std::shared_ptr<const AudioClip> ballRoll() {
  Synth s(5.5f, 21);
  s.rumble(0.0f, 5.5f, 110.0f, 7.5f, 1.0f);
  s.rumble(0.0f, 5.5f, 900.0f, 3.0f, 0.08f);  // the polished surface's hiss
  s.normalize(0.55f);
  s.fade(0.15f, 0.8f);
  return s.toClip(SoundNames::BALL_ROLL);
}

std::shared_ptr<const AudioClip> gutterRoll() {
  Synth s(4.0f, 22);
  s.rumble(0.0f, 4.0f, 260.0f, 11.0f, 1.0f);
  // The metal channel rings.
  for (float t = 0.0f; t < 3.8f; t += 0.23f) s.strike(t, {410.0f, 820.0f, 1370.0f}, {0.12f, 0.08f, 0.05f}, 0.05f);
  s.normalize(0.5f);
  s.fade(0.05f, 0.7f);
  return s.toClip(SoundNames::BALL_GUTTER_ROLL);
}

std::shared_ptr<const AudioClip> gutterDrop() {
  Synth s(0.7f, 23);
  s.thump(0.0f, 0.4f, 120.0f, 60.0f, 0.8f);
  s.strike(0.0f, {330.0f, 690.0f, 1240.0f}, {0.15f, 0.09f, 0.05f}, 0.5f);
  s.noiseBurst(0.0f, 0.2f, 0.04f, 0.3f, 0.4f);
  s.normalize(0.75f);
  return s.toClip(SoundNames::BALL_GUTTER);
}

std::shared_ptr<const AudioClip> ballThrow() {
  Synth s(0.6f, 24);
  s.sweep(0.0f, 0.35f, 300.0f, 2400.0f, 1.0f);
  s.thump(0.3f, 0.3f, 90.0f, 45.0f, 0.9f);  // the ball lands on the lane
  s.noiseBurst(0.3f, 0.08f, 0.02f, 0.3f, 0.3f);
  s.normalize(0.7f);
  return s.toClip(SoundNames::BALL_THROW);
}

std::shared_ptr<const AudioClip> buttonClick() {
  Synth s(0.08f, 25);
  s.strike(0.0f, {1900.0f, 3100.0f}, {0.012f, 0.006f}, 0.9f);
  s.noiseBurst(0.0f, 0.01f, 0.003f, 1.0f, 0.3f);
  s.normalize(0.6f);
  return s.toClip(SoundNames::BUTTON_CLICK);
}

// A brass fanfare: a rising arpeggio and a held chord.
std::shared_ptr<const AudioClip> strikeFanfare() {
  Synth s(1.9f, 26);
  const int rising[] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) s.note(0.11f * static_cast<float>(i), 0.12f, noteFrequency(rising[i]), 1, 0.35f);
  for (int n : {72, 76, 79, 84}) s.note(0.48f, 0.9f, noteFrequency(n), 1, 0.22f, 0.02f, 0.45f);
  for (int i = 0; i < 6; ++i) s.noiseBurst(0.48f + 0.09f * static_cast<float>(i), 0.2f, 0.05f, 0.9f, 0.08f);  // cymbal shimmer
  s.thump(0.48f, 0.4f, 110.0f, 50.0f, 0.5f);
  s.normalize(0.8f);
  return s.toClip(SoundNames::STRIKE);
}

std::shared_ptr<const AudioClip> spareChime() {
  Synth s(1.1f, 27);
  s.strike(0.0f, {noteFrequency(79), noteFrequency(79) * 2.76f}, {0.35f, 0.1f}, 0.6f);
  s.strike(0.16f, {noteFrequency(84), noteFrequency(84) * 2.76f}, {0.5f, 0.12f}, 0.6f);
  s.note(0.16f, 0.5f, noteFrequency(72), 0, 0.2f, 0.02f, 0.3f);
  s.normalize(0.7f);
  return s.toClip(SoundNames::SPARE);
}

std::shared_ptr<const AudioClip> missTrombone() {
  Synth s(1.3f, 28);
  s.note(0.0f, 0.3f, noteFrequency(58), 1, 0.4f, 0.03f, 0.08f);
  // The second note sags downward.
  Synth sag(0.8f, 29);
  for (std::size_t i = 0; i < sag.samples().size(); ++i) {
    const float t = static_cast<float>(i) / Synth::RATE;
    const float f = noteFrequency(55) * (1.0f - 0.06f * t);
    sag.samples()[i] = 0.4f * std::sin(6.2831853f * f * t + 0.3f * std::sin(6.2831853f * 5.0f * t)) * std::max(0.0f, 1.0f - t / 0.8f);
  }
  const std::size_t offset = static_cast<std::size_t>(0.4f * Synth::RATE);
  for (std::size_t i = 0; i < sag.samples().size() && offset + i < s.samples().size(); ++i) s.samples()[offset + i] += sag.samples()[i];
  s.lowPass(1800.0f);
  s.normalize(0.6f);
  return s.toClip(SoundNames::MISS);
}

std::shared_ptr<const AudioClip> continueChime() {
  Synth s(0.9f, 30);
  const int steps[] = {67, 71, 74, 79};
  for (int i = 0; i < 4; ++i) s.strike(0.08f * static_cast<float>(i), {noteFrequency(steps[i]), noteFrequency(steps[i]) * 2.0f}, {0.3f, 0.1f}, 0.5f);
  s.normalize(0.7f);
  return s.toClip(SoundNames::CONTINUE);
}

std::shared_ptr<const AudioClip> itemSparkle() {
  Synth s(0.8f, 31);
  for (int i = 0; i < 8; ++i) {
    const float f = noteFrequency(84 + (i * 5) % 12 + (i / 3) * 2);
    s.strike(0.045f * static_cast<float>(i), {f, f * 2.4f}, {0.12f, 0.05f}, 0.35f);
  }
  s.sweep(0.0f, 0.5f, 2000.0f, 9000.0f, 0.15f);
  s.normalize(0.65f);
  return s.toClip(SoundNames::ITEM_USE);
}

// Every clip and how it is made, in the order the worker makes them: the music first
// (it plays from the start), then the button, then what a throw needs.
struct SoundRecipe {
  const char* name;
  std::shared_ptr<const AudioClip> (*make)();
};

const SoundRecipe RECIPES[] = {
    {SoundNames::BGM_MENU, [] { return Music::menuLoop(); }},
    {SoundNames::BGM_MATCH, [] { return Music::matchLoop(); }},
    {SoundNames::BUTTON_CLICK, buttonClick},
    {SoundNames::BALL_THROW, ballThrow},
    {SoundNames::BALL_ROLL, ballRoll},
    {SoundNames::BALL_GUTTER, gutterDrop},
    {SoundNames::BALL_GUTTER_ROLL, gutterRoll},
    {SoundNames::BALL_PIN, [] { return clatter(SoundNames::BALL_PIN, 14, 0.7f, 40, true, 0.85f); }},
    {SoundNames::PIN_HIT, pinKnock},
    {SoundNames::PIN_FALL, pinFall},
    {SoundNames::PIN_HIT_LIGHT, [] { return clatter(SoundNames::PIN_HIT_LIGHT, 3, 0.25f, 42, false, 0.45f); }},
    {SoundNames::PIN_HIT_MEDIUM, [] { return clatter(SoundNames::PIN_HIT_MEDIUM, 9, 0.5f, 43, false, 0.65f); }},
    {SoundNames::PIN_HIT_STRONG, [] { return clatter(SoundNames::PIN_HIT_STRONG, 22, 0.85f, 44, true, 0.9f); }},
    {SoundNames::STRIKE, strikeFanfare},
    {SoundNames::SPARE, spareChime},
    {SoundNames::MISS, missTrombone},
    {SoundNames::CONTINUE, continueChime},
    {SoundNames::ITEM_USE, itemSparkle},
};

bool gRegistered = false;

std::string cacheKey(const char* name) { return std::string("sound-") + name + ".pcm"; }

// The samples as little-endian 16-bit words, the cache's form of a clip.
std::string encodeSamples(const AudioClip& clip) {
  std::string bytes;
  bytes.reserve(clip.samples.size() * 2);
  for (std::int16_t sample : clip.samples) {
    const auto word = static_cast<std::uint16_t>(sample);
    bytes.push_back(static_cast<char>(word & 0xff));
    bytes.push_back(static_cast<char>(word >> 8));
  }
  return bytes;
}

std::shared_ptr<const AudioClip> decodeSamples(const char* name, const std::string& bytes) {
  if (bytes.size() % 2 != 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.resize(bytes.size() / 2);
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    clip->samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  }
  return clip;
}

// Read back from the data folder's cache when an earlier run made it with this
// synthesizer (the version is a digest of this folder's code).
std::shared_ptr<const AudioClip> cachedOrMade(const SoundRecipe& recipe) {
  if (auto bytes = ContentCache::load(cacheKey(recipe.name), SOUNDS_CONTENT_VERSION)) {
    if (auto clip = decodeSamples(recipe.name, *bytes); clip && !clip->samples.empty()) return clip;
  }
  auto clip = recipe.make();
  ContentCache::store(cacheKey(recipe.name), SOUNDS_CONTENT_VERSION, encodeSamples(*clip));
  return clip;
}

}  // namespace

namespace GameSounds {

void registerAll() {
  if (gRegistered) return;
  gRegistered = true;
  for (const SoundRecipe& recipe : RECIPES) AudioClips::add(recipe.make());
}

void registerInBackground() {
  if (gRegistered) return;
  gRegistered = true;
  for (const SoundRecipe& recipe : RECIPES) AudioClips::addLater(recipe.name, [&recipe] { return cachedOrMade(recipe); });
  AudioClips::makePendingInBackground();
}

void finishMaking() { AudioClips::stopMaking(); }

const char* pinClatterFor(int pinsHit) {
  if (pinsHit <= 2) return SoundNames::PIN_HIT_LIGHT;
  if (pinsHit <= 6) return SoundNames::PIN_HIT_MEDIUM;
  return SoundNames::PIN_HIT_STRONG;
}

}  // namespace GameSounds
