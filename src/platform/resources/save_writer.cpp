/*
 * Queues whole-file writes and removals and carries them out one at a time on a background thread.
 * Jobs enter _queue through handOver; run moves the front one to _inFlight and performs it with
 * the mutex released, so callers are not held up by the disk. One mutex guards the queue, flags,
 * counters and failure reasons. After run has drained the queue and set _finished, new jobs run in
 * the caller.
 */
#include "platform/resources/save_writer.h"

#include <algorithm>

#include "platform/core/log.h"

// _thread is declared last in the class, so the mutex, queue and flags that run uses are
// constructed before it starts.
SaveWriter::SaveWriter(WriteFunction write, RemoveFunction remove)
    : _write(std::move(write)), _remove(std::move(remove)), _thread([this] { run(); }) {}

SaveWriter::~SaveWriter() { finish(); }

void SaveWriter::write(const std::string& path, std::string bytes) { handOver(Job{path, std::move(bytes)}); }

void SaveWriter::remove(const std::string& path) { handOver(Job{path, std::nullopt}); }

void SaveWriter::handOver(Job job) {
  std::unique_lock lock(_mutex);
  if (_finished) {
    // perform takes the mutex itself, so calling it with the lock held would deadlock.
    lock.unlock();
    perform(job);
    return;
  }
  // An older copy of this file still waiting is dropped: only the newest is worth the
  // disk, and it goes behind everything handed over before it.
  std::erase_if(_queue, [&](const Job& waiting) { return waiting.path == job.path; });
  _queue.push_back(std::move(job));
  lock.unlock();
  _wake.notify_one();
}

std::optional<std::optional<std::string>> SaveWriter::pending(const std::string& path) const {
  std::lock_guard lock(_mutex);
  // A queued job is newer than the one in flight, so the queue is asked first.
  for (auto it = _queue.rbegin(); it != _queue.rend(); ++it) {
    if (it->path == path) return it->bytes;
  }
  if (_inFlight && _inFlight->path == path) return _inFlight->bytes;
  return std::nullopt;
}

void SaveWriter::flush() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [&] { return _finished || (_queue.empty() && !_inFlight); });
}

void SaveWriter::finish() {
  {
    std::lock_guard lock(_mutex);
    if (_finished) return;
    _stopping = true;
  }
  _wake.notify_one();
  if (_thread.joinable()) _thread.join();
}

std::uint64_t SaveWriter::failures() const {
  std::lock_guard lock(_mutex);
  return _failures;
}

std::uint64_t SaveWriter::written() const {
  std::lock_guard lock(_mutex);
  return _written;
}

void SaveWriter::run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
    if (_queue.empty()) break;  // stopping with nothing left
    _inFlight = std::move(_queue.front());
    _queue.pop_front();
    lock.unlock();
    // Only this thread changes _inFlight, so the job stays in place while unlocked and pending can
    // still report its bytes.
    perform(*_inFlight);
    lock.lock();
    _inFlight.reset();
    if (_queue.empty()) _idle.notify_all();
  }
  _finished = true;
  _idle.notify_all();
}

void SaveWriter::perform(const Job& job) {
  std::string whyNot;
  // The result of a removal is ignored: it counts as ok, clears an earlier failure of that path
  // and changes neither counter.
  const bool ok = job.bytes ? _write(job.path, *job.bytes, whyNot) : (_remove(job.path), true);
  std::lock_guard lock(_mutex);
  if (job.bytes) {
    if (ok) ++_written;
    else ++_failures;
  }
  if (ok) {
    _failing.erase(job.path);
    return;
  }
  // A failing disk is logged when it starts failing, not at every save.
  if (!_failing.count(job.path)) Log::warning(whyNot + "; the copy before it is kept");
  _failing[job.path] = whyNot;
}

std::optional<std::string> SaveWriter::lastFailure(const std::string& path) const {
  std::lock_guard lock(_mutex);
  auto it = _failing.find(path);
  if (it == _failing.end()) return std::nullopt;
  return it->second;
}
