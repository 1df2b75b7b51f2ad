#include <algorithm>
#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& clipRegistry() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}
NullAudioDevice gSilentDevice;
AudioDevice* gDevice = &gSilentDevice;
}  // namespace

void AudioClips::add(std::shared_ptr<const AudioClip> clip) {
  if (clip) clipRegistry()[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClips::get(const std::string& name) {
  auto it = clipRegistry().find(name);
  return it != clipRegistry().end() ? it->second : nullptr;
}

AudioDevice& AudioDevice::current() { return *gDevice; }

void AudioDevice::install(AudioDevice* device) { gDevice = device != nullptr ? device : &gSilentDevice; }

void NullAudioDevice::playOneShot(const std::shared_ptr<const AudioClip>& clip, float, float) {
  if (clip && !_muted) ++_oneShots;
}

void NullAudioDevice::playMusic(const std::shared_ptr<const AudioClip>& clip, float) { _music = clip; }

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float oneShotVolume) {
  if (!oneShot || mute || !isActiveAndEnabled()) return;
  const float pan = std::clamp(transform().position().x / PAN_HALF_WIDTH, -1.0f, 1.0f);
  AudioDevice::current().playOneShot(oneShot, std::clamp(oneShotVolume, 0.0f, 1.0f), pan);
}
