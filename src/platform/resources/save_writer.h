// Writes the data folder's files on a thread of their own, so a save costs the frame only
// a copy of its bytes. Each call hands over the whole file as it is at that moment; the
// writer puts the files on disk atomically and in the order they were handed over. A
// burst of saves to one file while the disk is busy becomes one write of the last of
// them, placed where the last call came, so whatever reached the disk, every file handed
// over before it did too. A kill leaves each file old or new, never a mix.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SaveWriter {
 public:
  /// Writes `bytes` to `path` atomically, returning false on failure with the reason in
  /// `whyNot` (AtomicFile::write).
  using WriteFunction = std::function<bool(const std::string& path, const std::string& bytes, std::string& whyNot)>;
  /// Deletes `path`; false when there was nothing to delete.
  using RemoveFunction = std::function<bool(const std::string& path)>;

  SaveWriter(WriteFunction write, RemoveFunction remove);
  /// Waits for every file handed over (see finish).
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  /// Takes a copy of `bytes` for `path` and returns at once.
  void write(const std::string& path, std::string bytes);
  /// Deletes `path` after the writes handed over before it.
  void remove(const std::string& path);
  /// What `path` will hold once the writer is done with it: its last bytes handed over
  /// (nothing inside when a removal is the last), or no answer when none is waiting, so
  /// the disk tells.
  std::optional<std::optional<std::string>> pending(const std::string& path) const;
  /// Blocks until everything handed over so far is on disk.
  void flush();
  /// Flushes and stops the thread; later calls write at once on the caller's thread.
  void finish();

  /// Writes that failed on the writer's thread since start.
  std::uint64_t failures() const;
  /// Why the last finished write of `path` failed, or nothing when it reached the disk
  /// (or none has finished). A caller that reports failed saves tells the player from it.
  std::optional<std::string> lastFailure(const std::string& path) const;
  /// Writes put on disk (a coalesced burst counts once).
  std::uint64_t written() const;

 private:
  struct Job {
    std::string path;
    std::optional<std::string> bytes;  ///< nothing: remove the file
  };

  void handOver(Job job);
  void run();
  void perform(const Job& job);

  WriteFunction _write;
  RemoveFunction _remove;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<Job> _queue;
  std::optional<Job> _inFlight;
  bool _stopping = false;
  bool _finished = false;
  std::uint64_t _failures = 0;
  std::map<std::string, std::string> _failing;  ///< path -> why its last write failed
  std::uint64_t _written = 0;
  std::thread _thread;
};
