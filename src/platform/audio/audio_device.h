// Where sound goes: SDL2_mixer in the window, nothing in headless runs. One music channel
// and any number of one-shot effects; mute silences both.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Plays `clip` once at `volume` (0..1), panned by `pan` (-1 left .. 1 right).
  virtual void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pan) = 0;
  /// Loops `clip` on the music channel, replacing what played there; null stops it.
  virtual void playMusic(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
  virtual void stopMusic() = 0;
  virtual void setMuted(bool muted) = 0;
  virtual bool muted() const = 0;

  /// The device sounds go to now (a silent one until a real device is installed).
  static AudioDevice& current();
  /// Installs a device; null restores the silent one. The caller keeps ownership.
  static void install(AudioDevice* device);
};

/// Counts what would have been heard and plays nothing (headless runs, tests).
class NullAudioDevice : public AudioDevice {
 public:
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pan) override;
  void playMusic(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  void stopMusic() override { _music.reset(); }
  void setMuted(bool muted) override { _muted = muted; }
  bool muted() const override { return _muted; }

  int oneShotCount() const { return _oneShots; }
  const std::shared_ptr<const AudioClip>& music() const { return _music; }

 private:
  int _oneShots = 0;
  bool _muted = false;
  std::shared_ptr<const AudioClip> _music;
};
