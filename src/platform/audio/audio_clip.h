// A sound held in memory: mono 16-bit samples at 44.1 kHz. The game's sounds are made by
// our own synthesizers (content/) and registered by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AudioClip {
  static constexpr int SAMPLE_RATE = 44100;

  std::string name;
  std::vector<std::int16_t> samples;  ///< mono, SAMPLE_RATE per second

  float seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
};

/// Clips by name. Content registers them once at start-up; a name with nothing behind it
/// gives null ("no resource").
class AudioClips {
 public:
  static void add(std::shared_ptr<const AudioClip> clip);
  static std::shared_ptr<const AudioClip> get(const std::string& name);
};
