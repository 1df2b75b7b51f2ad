// The sound manager.
#include "sound/sound_manager.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {
// A cached pointer that owns nothing; the manager belongs to its game object.
SoundManager* gInstance = nullptr;
}

SoundManager& SoundManager::Instance() {
  // An object marked destroyed counts as gone even while the pointer is still set.
  if (gInstance != nullptr && !gInstance->gameObject().isDestroyed()) return *gInstance;
  SceneManager& scenes = Engine::current().scenes();
  // The persistent scene comes first because a manager made below is kept across scene loads.
  // Searching before creating avoids a second one.
  SoundManager* found = scenes.persistentScene().findComponent<SoundManager>(true);
  if (found == nullptr) found = scenes.activeScene().findComponent<SoundManager>(true);
  if (found == nullptr) {
    GameObject& object = scenes.activeScene().createObject("SoundManager");
    found = &object.addComponent<SoundManager>();
    found->_audioSource = &object.addComponent<AudioSource>();
    object.dontDestroyOnLoad();
  }
  gInstance = found;
  return *gInstance;
}

SoundManager::~SoundManager() {
  // Another manager may have taken the pointer since, and it must stay registered.
  if (gInstance == this) gInstance = nullptr;
}

void SoundManager::PlaySound(const std::shared_ptr<const AudioClip>& audioClip, float volume) {
  SoundManager& manager = Instance();
  if (manager._audioSource != nullptr) manager._audioSource->playOneShot(audioClip, volume);
}

void SoundManager::PlayBGM(const std::shared_ptr<const AudioClip>& audioClip) {
  SoundManager& manager = Instance();
  if (audioClip == manager._music) return;
  manager._music = audioClip;
  // Music still being made (see GameSounds) starts from update once it is ready.
  manager._musicWaiting = audioClip && !audioClip->ready();
  // While the new clip is not ready the device is handed null in its place, and update starts the
  // clip later.
  AudioDevice::current().playMusic(manager._musicWaiting ? nullptr : audioClip, MUSIC_VOLUME);
}

void SoundManager::update() {
  // The flag is set only together with a non-null clip, so _music can be dereferenced here.
  if (!_musicWaiting || !_music->ready()) return;
  _musicWaiting = false;
  AudioDevice::current().playMusic(_music, MUSIC_VOLUME);
}

void SoundManager::SetMute(bool isMute) {
  SoundManager& manager = Instance();
  // isMute reads this flag back, so it is set along with the device's own mute.
  if (manager._audioSource != nullptr) manager._audioSource->mute = isMute;
  // The device's mute silences the music without stopping it.
  AudioDevice::current().setMuted(isMute);
}

bool SoundManager::isMute() const { return _audioSource != nullptr && _audioSource->mute; }
