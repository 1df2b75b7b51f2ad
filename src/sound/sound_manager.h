// The game's user-interface sounds and its music, through one shared audio source, muted
// when the player turns sound off. Sounds of the lane (ball, pins) are played by those
// objects themselves.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;

class SoundManager : public Component {
 public:
  /// The manager on the kept object "SoundManager", created on first use.
  static SoundManager& Instance();
  ~SoundManager() override;

  /// Plays `audioClip` once at `volume` (callers pass 1), over whatever plays.
  static void PlaySound(const std::shared_ptr<const AudioClip>& audioClip, float volume);
  /// Loops `audioClip` as the music; the clip already playing goes on without a restart.
  static void PlayBGM(const std::shared_ptr<const AudioClip>& audioClip);
  /// Mutes or unmutes: the music keeps running silently; one-shots while muted are silent.
  static void SetMute(bool isMute);

  AudioSource* _audioSource = nullptr;
  /// The music clip on the source now.
  std::shared_ptr<const AudioClip> music() const { return _music; }
  bool isMute() const;
  /// Starts music asked for before it was ready.
  void update() override;

  /// Music volume (0..1): under the effects.
  static constexpr float MUSIC_VOLUME = 0.45f;

 private:
  std::shared_ptr<const AudioClip> _music;
  bool _musicWaiting = false;
};
