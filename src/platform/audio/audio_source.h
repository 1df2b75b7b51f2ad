// A sound emitter on an object (the ball, a pin rack): plays one-shot clips through the
// current audio device, panned by the object's place across the lane.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource : public Component {
 public:
  /// The clip `play` plays.
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  /// A muted source plays nothing (the match mutes the ball and racks with the profile).
  bool mute = false;

  void play() { playOneShot(clip, volume); }
  void playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float oneShotVolume);

  /// Half the lane's width: where the pan reaches fully left or right.
  static constexpr float PAN_HALF_WIDTH = 6.0f;
};
