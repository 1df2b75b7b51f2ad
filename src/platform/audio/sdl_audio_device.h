// The window's sound: SDL2_mixer at 44.1 kHz stereo. One reserved channel loops the
// music; one-shots take any free channel, panned. Only the window app includes this.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  /// Opens the sound output; false (with `error()`) when there is none, and the game
  /// then stays silent on the null device.
  bool open();
  void close();
  const std::string& error() const { return _error; }

  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pan) override;
  void playMusic(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  void stopMusic() override;
  void setMuted(bool muted) override;
  bool muted() const override { return _muted; }

  /// One-shot channels (the music has one more of its own).
  static constexpr int EFFECT_CHANNELS = 24;

 private:
  struct Chunk {
    std::weak_ptr<const AudioClip> source;
    std::vector<std::int16_t> stereo;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
  void forgetExpired();

  bool _open = false;
  bool _muted = false;
  float _musicVolume = 1.0f;
  std::shared_ptr<const AudioClip> _music;
  std::unordered_map<const AudioClip*, Chunk> _chunks;
  std::string _error;
};
