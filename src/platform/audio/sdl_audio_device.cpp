// SDL2_mixer output.
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int MUSIC_CHANNEL = 0;

// Scales 0..1 to the mixer's range, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and 1.7 is held at
// 128.
int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open() {
  if (_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    _error = std::string("no sound output: ") + SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
    _error = std::string("no sound output: ") + Mix_GetError();
    // Undoes the init above, so a failed open leaves nothing held and can be tried again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Channels are numbered 0 to 24; reserving the first keeps Mix_PlayChannel(-1) from giving the
  // music's channel to an effect.
  Mix_AllocateChannels(EFFECT_CHANNELS + 1);
  Mix_ReserveChannels(1);  // channel 0 is the music's
  _open = true;
  return true;
}

void SdlAudioDevice::close() {
  if (!_open) return;
  // Playback stops before the buffers the channels read are freed.
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : _chunks) Mix_FreeChunk(chunk.chunk);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _open = false;
}

// Returns the cached stereo chunk of a clip, building it on first use. The key is the clip's
// address, which a later clip may reuse once the first is freed; the expired weak_ptr reveals that
// and forces a rebuild. The caller must have checked that the clip is ready.
Mix_Chunk* SdlAudioDevice::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
  Chunk& entry = _chunks[clip.get()];
  if (entry.chunk != nullptr && !entry.source.expired()) return entry.chunk;
  if (entry.chunk != nullptr) {
    // Another clip now lives at this address: no channel may still play the old one.
    for (int channel = 0; channel <= EFFECT_CHANNELS; ++channel) {
      if (Mix_GetChunk(channel) == entry.chunk) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(entry.chunk);
    entry.chunk = nullptr;
  }
  entry.source = clip;
  entry.stereo.resize(clip->samples.size() * 2);
  for (std::size_t i = 0; i < clip->samples.size(); ++i) entry.stereo[2 * i] = entry.stereo[2 * i + 1] = clip->samples[i];
  // The mixer plays straight from this buffer without copying it, so stereo must stay unchanged
  // for as long as the chunk is in use.
  entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.stereo.data()),
                                  static_cast<Uint32>(entry.stereo.size() * sizeof(std::int16_t)));
  return entry.chunk;
}

void SdlAudioDevice::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, float pan) {
  if (!_open || !clip || !clip->ready() || clip->samples.empty() || _muted) return;
  if (_chunks.size() > 64) forgetExpired();
  Mix_Chunk* chunk = chunkFor(clip);
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every channel busy: this one is dropped
  Mix_Volume(channel, mixVolume(volume));
  const float p = std::clamp(pan, -1.0f, 1.0f);
  // Panning lowers the far side and leaves the near one full: a pan of 0.5 gives left 128 and
  // right 255, and 0 gives 255 on both.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p))),
                 static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p))));
}

void SdlAudioDevice::playMusic(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (!_open) return;
  // Holding the clip keeps its cache entry from expiring, so forgetExpired does not free the chunk
  // while it loops.
  _music = clip;
  _musicVolume = volume;
  if (!clip || !clip->ready() || clip->samples.empty()) {
    Mix_HaltChannel(MUSIC_CHANNEL);
    return;
  }
  Mix_PlayChannel(MUSIC_CHANNEL, chunkFor(clip), -1);
  Mix_Volume(MUSIC_CHANNEL, _muted ? 0 : mixVolume(volume));
}

void SdlAudioDevice::stopMusic() {
  _music.reset();
  if (_open) Mix_HaltChannel(MUSIC_CHANNEL);
}

void SdlAudioDevice::setMuted(bool muted) {
  _muted = muted;
  if (!_open) return;
  // The music keeps its place while silent; effects already ringing are cut.
  Mix_Volume(MUSIC_CHANNEL, muted ? 0 : mixVolume(_musicVolume));
  if (muted) {
    for (int channel = 1; channel <= EFFECT_CHANNELS; ++channel) Mix_HaltChannel(channel);
  }
}

// Frees chunks whose clips are gone, cutting any still ringing; entries of living clips stay, so
// the cache can remain above 64.
void SdlAudioDevice::forgetExpired() {
  std::erase_if(_chunks, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    for (int channel = 0; channel <= EFFECT_CHANNELS; ++channel) {
      if (Mix_GetChunk(channel) == entry.second.chunk) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(entry.second.chunk);
    return true;
  });
}
