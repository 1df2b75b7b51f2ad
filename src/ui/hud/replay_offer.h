// The instant replay as the in-game screen shows it: a "Replay" button on the pin-state
// notice after a throw worth seeing again (a strike, a split made, a spare of a named
// split) by a player at this device, never in a versus match; while the replay plays,
// the rest of the screen makes way for a small skip control and the replay mark, and a
// tap anywhere, the back key or a pad's B ends it at once.
#pragma once

#include <functional>
#include <vector>

#include "match/split_type.h"

class GameObject;

/// What the screen asks of the match's replay (set by the scene that records throws).
struct ReplayHooks {
  /// Whether the throw just counted was recorded and can be played.
  std::function<bool()> hasReplay;
  std::function<void()> play;
  /// Ends the replay; false leaves the match's time to a popup that opened over it.
  std::function<void(bool restoreTime)> skip;
  std::function<bool()> playing;
};

class ReplayOffer {
 public:
  /// `screen` is the in-game screen's root; `button` the notice's "showReplay" and
  /// `overlay` the "replayOverlay" shown during a replay.
  ReplayOffer(GameObject& screen, GameObject* button, GameObject* overlay);

  /// Whether a throw named `state` is worth a replay; `previous` is the name of the ball
  /// before it (a spare's leave).
  static bool isWorthReplay(SPLIT_TYPE state, SPLIT_TYPE previous);

  void setHooks(ReplayHooks hooks) { _hooks = std::move(hooks); }
  /// The pin-state notice shows a throw named `state`: the button shows when it is
  /// worth a replay, was thrown at this device and one was recorded.
  void offer(SPLIT_TYPE state, bool localThrow, bool versus);
  /// The notice closes: the offer goes with it.
  void withdraw();
  bool offered() const;

  /// The button: the replay plays, the screen makes way.
  void showReplay();
  /// A tap anywhere during the replay, the back key, a pad's B.
  void skipReplay();
  bool playing() const { return _hooks.playing && _hooks.playing(); }

  /// Each frame: the screen comes back when the replay has ended; a popup opening over
  /// a replay (the window lost its focus) ends it and keeps the time it set.
  void update(bool popupOpen);

 private:
  void makeWay(bool replaying);

  GameObject& _screen;
  GameObject* _button;
  GameObject* _overlay;
  ReplayHooks _hooks;
  SPLIT_TYPE _previous = SPLIT_TYPE::ERROR;
  /// The screen's parts that were shown when the replay began.
  std::vector<GameObject*> _hidden;
  bool _replaying = false;
};
