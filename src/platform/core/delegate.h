// Multicast notifications with add and remove (the profile's chip and diamond changes,
// the opponent's ball change, the touch event). Listeners subscribe when shown and
// unsubscribe when hidden, by the id `add` returned.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class Delegate {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  /// Adds a listener; returns the id that removes it.
  Id add(Listener listener) {
    const Id id = ++_lastId;
    _listeners.push_back({id, std::move(listener)});
    return id;
  }

  void remove(Id id) {
    for (auto& entry : _listeners) {
      if (entry.id == id) {
        entry.listener = nullptr;  // cleared now, erased when no call is running
      }
    }
    compactIfIdle();
  }

  void clear() {
    for (auto& entry : _listeners) entry.listener = nullptr;
    compactIfIdle();
  }

  bool empty() const {
    for (const auto& entry : _listeners) {
      if (entry.listener) return false;
    }
    return true;
  }

  /// Calls every listener in the order added. Listeners may add or remove listeners while
  /// being called; those added now are called from the next notification on.
  void operator()(Args... args) {
    ++_calling;
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (_listeners[i].listener) {
        auto listener = _listeners[i].listener;  // a copy survives its own removal
        listener(args...);
      }
    }
    --_calling;
    compactIfIdle();
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };

  void compactIfIdle() {
    if (_calling > 0) return;
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.listener; });
  }

  std::vector<Entry> _listeners;
  Id _lastId = 0;
  int _calling = 0;
};
