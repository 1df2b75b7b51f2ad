// A small synthesizer for the game's sounds and music: a float buffer at 44.1 kHz and the
// few voices the alley needs (damped partials for wood, filtered noise for rolling and
// whooshes, plucked and brassy tones for fanfares and music), then a clip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

class Synth {
 public:
  static constexpr float RATE = static_cast<float>(AudioClip::SAMPLE_RATE);

  explicit Synth(float seconds, std::uint32_t seed = 1);

  std::vector<float>& samples() { return _samples; }
  float seconds() const { return static_cast<float>(_samples.size()) / RATE; }

  /// A struck body: partials at `frequencies` (Hz) with their own decay times (seconds).
  void strike(float at, const std::vector<float>& frequencies, const std::vector<float>& decays, float gain);
  /// A burst of white noise with an exponential decay, brightened or darkened by `tone`
  /// (0 dark .. 1 bright).
  void noiseBurst(float at, float length, float decay, float tone, float gain);
  /// A tone with attack and release; `shape` 0 sine, 1 soft saw (brass), 2 square (chip).
  void note(float at, float length, float frequency, int shape, float gain, float attack = 0.01f, float release = 0.08f);
  /// A low thump: a sine falling from `from` to `to` Hz.
  void thump(float at, float length, float from, float to, float gain);
  /// Rolling rumble: low-passed noise at `cutoff` Hz whose loudness swells at `wobble` Hz.
  void rumble(float at, float length, float cutoff, float wobble, float gain);
  /// Band of noise whose centre sweeps from `from` to `to` Hz (a whoosh).
  void sweep(float at, float length, float from, float to, float gain);

  /// Fades in over `in` and out over `out` seconds at the ends.
  void fade(float in, float out);
  /// Scales so the loudest sample sits at `peak` (0..1).
  void normalize(float peak);
  /// A one-pole low-pass over the whole buffer.
  void lowPass(float cutoff);

  std::shared_ptr<const AudioClip> toClip(const std::string& name) const;

 private:
  float noise();
  std::size_t index(float at) const;

  std::vector<float> _samples;
  std::uint32_t _state;
};

/// Frequency in Hz of MIDI note `n` (69 = A4 = 440 Hz).
float noteFrequency(int n);
