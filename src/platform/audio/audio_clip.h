// A sound held in memory: mono 16-bit samples at 44.1 kHz. The game's sounds are made by
// our own synthesizers (content/) and registered by name, either made at once or handed
// to a worker thread that makes them while the game starts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AudioClip {
  static constexpr int SAMPLE_RATE = 44100;

  std::string name;
  std::vector<std::int16_t> samples;  ///< mono, SAMPLE_RATE per second; read only when ready()
  /// False while a clip registered with AudioClips::addLater is still being made; its
  /// samples are then empty and belong to the maker.
  std::atomic<bool> made{true};

  bool ready() const { return made.load(std::memory_order_acquire); }
  float seconds() const { return ready() ? static_cast<float>(samples.size()) / SAMPLE_RATE : 0.0f; }
};

/// Clips by name. Content registers them once at start-up; a name with nothing behind it
/// gives null ("no resource").
class AudioClips {
 public:
  /// Makes a clip's samples (the clip's name is set by the registry).
  using Maker = std::function<std::shared_ptr<const AudioClip>()>;

  static void add(std::shared_ptr<const AudioClip> clip);
  /// Registers `name` at once as a clip that is not ready yet; `maker` fills it in when
  /// makePending runs (on a worker thread or the caller's). Holders of the clip see it
  /// become ready without fetching it again.
  static void addLater(const std::string& name, Maker maker);
  static std::shared_ptr<const AudioClip> get(const std::string& name);

  /// Makes every clip still waiting, in the order registered, on the calling thread.
  static void makePending();
  /// Starts a worker thread that makes every clip still waiting; returns at once (after
  /// the worker of an earlier call, if any, is done).
  static void makePendingInBackground();
  /// Stops the worker after the clip it is making (the rest stay not ready) and joins it.
  static void stopMaking();
  /// Clips registered with addLater that are not ready yet.
  static int pendingCount();
};
