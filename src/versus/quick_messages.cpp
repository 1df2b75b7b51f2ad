/*
 * Keeps the quick messages on screen in a versus match and limits how often each can be sent. Own
 * messages enter through press(), the opponent's through the queue that update() reads, and both
 * meet in createMessageBox(). update() ages the boxes and moves expired ones to the kept list,
 * from which the next message takes its box.
 */
#include "versus/quick_messages.h"

#include <algorithm>

#include "platform/core/log.h"
#include "profile/game_manager.h"

namespace {
bool isMessage(int type) { return type >= 0 && type < QuickMessages::MESSAGE_COUNT; }
}  // namespace

QuickMessages::QuickMessages(std::function<void(int)> send) : _send(std::move(send)) {}

// A negative time marks a button not pressed yet, so it is ready even at game time 0. Pressed at
// 4.0, it is refused at 13.9 and ready at 14.0.
bool QuickMessages::isButtonInteractive(int type, double now) const {
  if (!isMessage(type)) return false;
  const double last = _lastMessagingTime[static_cast<std::size_t>(type)];
  return last < 0.0 || now - last >= BUTTON_COOLDOWN_SECONDS;
}

bool QuickMessages::press(int type, double now) {
  if (!isButtonInteractive(type, now)) return false;
  _lastMessagingTime[static_cast<std::size_t>(type)] = now;
  createMessageBox(type, true);
  if (_send) _send(type);
  return true;
}

void QuickMessages::createMessageBox(int type, bool isMyMessage) {
  if (!isMessage(type)) return;
  MessageBox box;
  if (!_disabledMessageBox.empty()) {
    box = _disabledMessageBox.front();  // the first kept is reused
    _disabledMessageBox.erase(_disabledMessageBox.begin());
  } else {
    box.slot = _slots++;
  }
  box.type = type;
  box.isMyMessage = isMyMessage;
  box.time = 0.0f;
  // The third message finds a count of 2, so y is -214; the count then becomes 3 and the scroll
  // target 321, which brings it to rest at 321 - 214 = 107, as for every other message.
  box.y = -static_cast<float>(_createdMessage) * MESSAGE_HEIGHT;
  ++_createdMessage;
  _enabledMessageBox.push_back(box);
}

void QuickMessages::removedMessageBox(std::size_t index) {
  _disabledMessageBox.push_back(_enabledMessageBox[index]);
  _enabledMessageBox.erase(_enabledMessageBox.begin() + static_cast<std::ptrdiff_t>(index));
}

void QuickMessages::update(float deltaSeconds) {
  const float step = std::max(deltaSeconds, 0.0f);
  auto& received = GameManager::Instance()._multiMessage;
  if (!received.empty()) {
    const int type = received.front();
    received.pop_front();
    // The id came from the other machine: one that is no message is not shown.
    if (isMessage(type)) {
      createMessageBox(type, false);
    } else {
      Log::warning("versus: dropped a quick message of unknown id " + std::to_string(type));
    }
  }
  // Walks backwards because removedMessageBox() erases at i, which shifts only the boxes already
  // visited.
  for (std::size_t i = _enabledMessageBox.size(); i-- > 0;) {
    _enabledMessageBox[i].time += step;
    if (_enabledMessageBox[i].time >= LIMIT_SECONDS) removedMessageBox(i);
  }
  if (_enabledMessageBox.empty()) return;
  const float target = static_cast<float>(_createdMessage) * MESSAGE_HEIGHT;
  if (_stripY < target) _stripY = std::min(target, _stripY + SCROLL_SPEED * step);
}
