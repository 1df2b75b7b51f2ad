// The synthesizer's voices.
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace {
// One full turn in radians, used to convert Hz into an angle per sample or per second.
constexpr float TWO_PI = 6.28318530718f;
}

// Twelve semitones double the frequency: n = 57 gives 440 * 2^(-1) = 220 Hz, and n = 60 gives
// about 261.6 Hz.
float noteFrequency(int n) { return 440.0f * std::pow(2.0f, static_cast<float>(n - 69) / 12.0f); }

// The buffer's length is fixed here, with a negative duration treated as zero, and the voices drop
// whatever falls past its end. The seed is scrambled with wrapping 32-bit arithmetic; the + 1
// keeps seed 0 from giving state 0, on which the shifts in noise() would stay stuck.
Synth::Synth(float seconds, std::uint32_t seed)
    : _samples(static_cast<std::size_t>(std::max(seconds, 0.0f) * RATE), 0.0f), _state(seed * 2654435761u + 1u) {}

// Xorshift generator: the three shifts must keep this order to give the same sequence. Dividing by
// 2^31 and subtracting 1 maps the state to -1..1. All noise voices advance the same state, so
// adding or reordering such calls changes the noise of those that follow.
float Synth::noise() {
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

// Negative times land on sample 0 and fractions of a sample are cut off. The result may lie past
// the buffer, so callers clamp their end and their loops then run zero times.
std::size_t Synth::index(float at) const { return static_cast<std::size_t>(std::max(at, 0.0f) * RATE); }

// Needs a non-empty `decays` with at least one entry per frequency, since the longest decay is
// read unconditionally and both lists share the index p.
void Synth::strike(float at, const std::vector<float>& frequencies, const std::vector<float>& decays, float gain) {
  const std::size_t start = index(at);
  const float longest = *std::max_element(decays.begin(), decays.end());
  // After six decay times a partial is down to e^-6, about 0.25% of its start, so stopping there
  // is hardly audible.
  const std::size_t end = std::min(_samples.size(), start + static_cast<std::size_t>(longest * 6.0f * RATE));
  // Each partial is a phasor turned a fixed angle per sample and shrunk a fixed factor:
  // no sine or exponential per sample, which keeps start-up quick.
  for (std::size_t p = 0; p < frequencies.size(); ++p) {
    const double step = TWO_PI * frequencies[p] / RATE;
    const double turnC = std::cos(step), turnS = std::sin(step);
    const double shrink = std::exp(-1.0 / (decays[p] * RATE));
    // The output is read from `re`, which starts at 0, so the strike begins without a click.
    // Higher partials start weaker: gain, gain / 2, gain / 3.
    double re = 0.0, im = gain / static_cast<double>(p + 1);
    for (std::size_t i = start; i < end; ++i) {
      _samples[i] += static_cast<float>(re);
      // Both new parts need the old `re`, so it is replaced only after `im` is computed.
      const double nextRe = re * turnC - im * turnS;
      im = (re * turnS + im * turnC) * shrink;
      re = nextRe * shrink;
    }
  }
}

void Synth::noiseBurst(float at, float length, float decay, float tone, float gain) {
  const std::size_t start = index(at);
  const std::size_t end = std::min(_samples.size(), start + index(length));
  float low = 0.0f;
  // `k` is how far the filter moves toward each new noise value: 0.05 at tone 0 (dull), 0.95 at
  // tone 1 (almost raw noise).
  const float k = 0.05f + 0.9f * tone;
  for (std::size_t i = start; i < end; ++i) {
    const float t = static_cast<float>(i - start) / RATE;
    low += (noise() - low) * k;
    _samples[i] += low * std::exp(-t / decay) * gain;
  }
}

void Synth::note(float at, float length, float frequency, int shape, float gain, float attack, float release) {
  const std::size_t start = index(at);
  // The release comes after `length`, so a note sounds for length + release and may overlap the
  // next one.
  const std::size_t end = std::min(_samples.size(), start + index(length + release));
  float phase = 0.0f, smooth = 0.0f;
  const double step = TWO_PI * frequency / RATE;
  const double turnC = std::cos(step), turnS = std::sin(step);
  double re = 1.0, im = 0.0;  // a turning phasor for the sine: no sine per sample
  for (std::size_t i = start; i < end; ++i) {
    const float t = static_cast<float>(i - start) / RATE;
    phase += frequency / RATE;
    // Keeps the phase in 0..1, the range from which the saw and square below are computed.
    phase -= std::floor(phase);
    float v = 0.0f;
    if (shape == 0) {
      v = static_cast<float>(im);
      const double nextRe = re * turnC - im * turnS;
      im = re * turnS + im * turnC;
      re = nextRe;
    } else if (shape == 1) {
      v = 2.0f * phase - 1.0f;
    } else {
      v = phase < 0.5f ? 0.6f : -0.6f;
    }
    if (shape != 0) {
      smooth += (v - smooth) * 0.25f;  // take the edge off the harmonics
      v = smooth;
    }
    // An attack of 0 skips the division and starts at full level.
    float envelope = t < attack ? t / attack : 1.0f;
    // Multiplying rather than assigning lets the release begin from the level reached even if the
    // attack is unfinished.
    if (t > length) envelope *= std::max(0.0f, 1.0f - (t - length) / release);
    _samples[i] += v * envelope * gain;
  }
}

void Synth::thump(float at, float length, float from, float to, float gain) {
  const std::size_t start = index(at);
  const std::size_t end = std::min(_samples.size(), start + index(length));
  float phase = 0.0f;
  for (std::size_t i = start; i < end; ++i) {
    const float t = static_cast<float>(i - start) / RATE;
    const float f = from + (to - from) * (t / length);
    // The phase is summed from the current pitch because the pitch changes; sin(2 pi f t) with a
    // moving f would bend it wrongly. From 120 to 45 Hz, the halfway pitch is 82.5 Hz.
    phase += f / RATE;
    _samples[i] += std::sin(TWO_PI * phase) * std::exp(-t * 6.0f / length) * gain;
  }
}

void Synth::rumble(float at, float length, float cutoff, float wobble, float gain) {
  const std::size_t start = index(at);
  const std::size_t end = std::min(_samples.size(), start + index(length));
  // Turns a cutoff in Hz into the step of a one-pole filter. Running two in series, `a` into `b`,
  // cuts the highs more steeply than one.
  const float k = 1.0f - std::exp(-TWO_PI * cutoff / RATE);
  float a = 0.0f, b = 0.0f;
  for (std::size_t i = start; i < end; ++i) {
    const float t = static_cast<float>(i - start) / RATE;
    a += (noise() - a) * k;
    b += (a - b) * k;
    const float swell = 0.75f + 0.25f * std::sin(TWO_PI * wobble * t);
    _samples[i] += b * swell * gain * 6.0f;
  }
}

void Synth::sweep(float at, float length, float from, float to, float gain) {
  const std::size_t start = index(at);
  const std::size_t end = std::min(_samples.size(), start + index(length));
  float low = 0.0f, band = 0.0f;
  for (std::size_t i = start; i < end; ++i) {
    const float t = static_cast<float>(i - start) / length / RATE;
    // The sweep is even in octaves, not in Hz: from 400 to 1600 Hz it passes 800 halfway. Both
    // ends must be above zero.
    const float f = from * std::pow(to / from, t);
    // A state-variable band-pass around the sweeping centre.
    const float g = 2.0f * std::sin(3.14159f * f / RATE);
    const float high = noise() - low - 0.6f * band;
    band += g * high;
    low += g * band;
    // Half a sine wave over the sweep: silent at both ends, loudest in the middle.
    const float envelope = std::sin(3.14159f * t);
    _samples[i] += band * envelope * gain;
  }
}

void Synth::fade(float in, float out) {
  const std::size_t n = _samples.size();
  // Both fades are limited to the buffer. A count of 0 skips its loop and so its division; where
  // the two overlap, both factors apply.
  const std::size_t inCount = std::min(n, index(in)), outCount = std::min(n, index(out));
  for (std::size_t i = 0; i < inCount; ++i) _samples[i] *= static_cast<float>(i) / static_cast<float>(inCount);
  for (std::size_t i = 0; i < outCount; ++i) _samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(outCount);
}

void Synth::normalize(float peak) {
  float loudest = 0.0f;
  for (float v : _samples) loudest = std::max(loudest, std::abs(v));
  // A silent or empty buffer stays as it is, which avoids dividing by zero.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& v : _samples) v *= scale;
}

void Synth::lowPass(float cutoff) {
  const float k = 1.0f - std::exp(-TWO_PI * cutoff / RATE);
  float low = 0.0f;
  for (float& v : _samples) {
    low += (v - low) * k;
    v = low;
  }
}

std::shared_ptr<const AudioClip> Synth::toClip(const std::string& name) const {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.reserve(_samples.size());
  for (float v : _samples) {
    // Clamping comes before the conversion because a louder sum of voices would not fit in 16
    // bits. The result spans -32767..32767.
    clip->samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
  }
  return clip;
}
