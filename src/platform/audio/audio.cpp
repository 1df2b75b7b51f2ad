/*
 * Keeps sound clips by name and passes requests to play them to the current output device. A clip
 * added for later goes into both the registry and a waiting queue as one shared object, so samples
 * filled in afterwards reach those who already hold it. The queue is drained by the calling thread
 * or by one worker, and the mutex over both containers is released while a maker runs. Until a
 * device is installed, a silent one counts the one-shots and remembers the music.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& clipRegistry() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}

// Clips waiting for their samples, and the worker that makes them.
struct PendingClip {
  std::shared_ptr<AudioClip> clip;
  AudioClips::Maker maker;
};
std::mutex gClipMutex;  // guards the registry and the waiting list
std::deque<PendingClip> gPending;
std::atomic<bool> gStopMaking{false};
std::thread gMaker;
// A worker still running when the program ends is stopped, not left to abort it.
struct MakerStop {
  // Defined after gMaker and so destroyed before it: destroying a std::thread that is still
  // joinable would terminate the program.
  ~MakerStop() { AudioClips::stopMaking(); }
} gMakerStop;

bool makeNextPending() {
  PendingClip next;
  {
    std::lock_guard lock(gClipMutex);
    if (gPending.empty()) return false;
    next = std::move(gPending.front());
    gPending.pop_front();
  }
  // A maker that returns null or an unready clip leaves the samples empty, yet the clip is still
  // marked made, so it counts as ready with zero length.
  if (auto made = next.maker(); made && made->ready()) next.clip->samples = made->samples;
  // Must follow the write to samples: this release store pairs with the acquire load in ready().
  next.clip->made.store(true, std::memory_order_release);
  return true;
}
NullAudioDevice gSilentDevice;
AudioDevice* gDevice = &gSilentDevice;
}  // namespace

void AudioClips::add(std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(gClipMutex);
  if (clip) clipRegistry()[clip->name] = std::move(clip);
}

void AudioClips::addLater(const std::string& name, Maker maker) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->made.store(false, std::memory_order_relaxed);
  std::lock_guard lock(gClipMutex);
  clipRegistry()[name] = clip;
  gPending.push_back({std::move(clip), std::move(maker)});
}

std::shared_ptr<const AudioClip> AudioClips::get(const std::string& name) {
  std::lock_guard lock(gClipMutex);
  auto it = clipRegistry().find(name);
  return it != clipRegistry().end() ? it->second : nullptr;
}

void AudioClips::makePending() {
  while (makeNextPending()) {
  }
}

void AudioClips::makePendingInBackground() {
  // A worker from an earlier call may be leaving with nothing seen of the clips added
  // since: let it finish, then start one that makes them.
  if (gMaker.joinable()) gMaker.join();
  gStopMaking = false;
  gMaker = std::thread([] {
    while (!gStopMaking && makeNextPending()) {
    }
  });
}

void AudioClips::stopMaking() {
  gStopMaking = true;
  if (gMaker.joinable()) gMaker.join();
  gStopMaking = false;
}

// Counts registry entries, not the queue, so a clip already taken off the queue but still being
// made is included.
int AudioClips::pendingCount() {
  std::lock_guard lock(gClipMutex);
  return static_cast<int>(std::count_if(clipRegistry().begin(), clipRegistry().end(),
                                        [](const auto& entry) { return !entry.second->ready(); }));
}

AudioDevice& AudioDevice::current() { return *gDevice; }

void AudioDevice::install(AudioDevice* device) { gDevice = device != nullptr ? device : &gSilentDevice; }

void NullAudioDevice::playOneShot(const std::shared_ptr<const AudioClip>& clip, float, float) {
  if (clip && !_muted) ++_oneShots;
}

void NullAudioDevice::playMusic(const std::shared_ptr<const AudioClip>& clip, float) { _music = clip; }

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float oneShotVolume) {
  if (!oneShot || mute || !isActiveAndEnabled()) return;
  // At x = 3 the pan is 3 / 6 = 0.5; at x = -9 it is held at -1.
  const float pan = std::clamp(transform().position().x / PAN_HALF_WIDTH, -1.0f, 1.0f);
  AudioDevice::current().playOneShot(oneShot, std::clamp(oneShotVolume, 0.0f, 1.0f), pan);
}
