#include "ui/hud/replay_offer.h"

#include "platform/scene/game_object.h"
#include "ui/hud/hud_parts.h"

namespace {

/// Names of a leave from the leave table (a split or another named leave).
bool isLeaveName(SPLIT_TYPE state) {
  const int value = static_cast<int>(state);
  return value >= static_cast<int>(SPLIT_TYPE::BABY_SPLIT) && value <= static_cast<int>(SPLIT_TYPE::BIG_FIVE);
}

}  // namespace

ReplayOffer::ReplayOffer(GameObject& screen, GameObject* button, GameObject* overlay)
    : _screen(screen), _button(button), _overlay(overlay) {
  HudParts::show(_button, false);
  HudParts::show(_overlay, false);
}

bool ReplayOffer::isWorthReplay(SPLIT_TYPE state, SPLIT_TYPE previous) {
  if (isStrikeName(state) || state == SPLIT_TYPE::SPLIT_MADE) return true;
  // A side's last spare is named for the whole run of spares; it is still a split made
  // when the ball before it left a named leave.
  return state == SPLIT_TYPE::ALL_SPARE && isLeaveName(previous);
}

void ReplayOffer::offer(SPLIT_TYPE state, bool localThrow, bool versus) {
  const SPLIT_TYPE previous = _previous;
  _previous = state;
  const bool recorded = _hooks.hasReplay && _hooks.hasReplay();
  HudParts::show(_button, localThrow && !versus && recorded && isWorthReplay(state, previous));
}

void ReplayOffer::withdraw() { HudParts::show(_button, false); }

bool ReplayOffer::offered() const { return _button != nullptr && _button->activeSelf(); }

void ReplayOffer::showReplay() {
  if (_replaying || !offered() || !_hooks.play) return;
  _hooks.play();
  // Seen once is enough: the notice goes on without the button.
  if (playing()) withdraw();
  if (playing()) makeWay(true);
}

void ReplayOffer::skipReplay() {
  if (playing() && _hooks.skip) _hooks.skip(true);
  if (_replaying) makeWay(false);
}

void ReplayOffer::update(bool popupOpen) {
  if (!_replaying) return;
  if (playing() && popupOpen && _hooks.skip) _hooks.skip(false);
  if (!playing()) makeWay(false);
}

void ReplayOffer::makeWay(bool replaying) {
  if (replaying == _replaying) return;
  _replaying = replaying;
  if (replaying) {
    _hidden.clear();
    for (Transform* child : _screen.transform().children()) {
      GameObject& part = child->gameObject();
      if (&part == _overlay || !part.activeSelf()) continue;
      _hidden.push_back(&part);
      part.setActive(false);
    }
  } else {
    for (GameObject* part : _hidden) part->setActive(true);
    _hidden.clear();
  }
  HudParts::show(_overlay, replaying);
}
