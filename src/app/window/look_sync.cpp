// Following the ball's and pins' states.
#include "window/look_sync.h"

#include "content/art/art_dressing.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "platform/scene/game_object.h"

// Compares each state with the one last shown and calls ArtDressing only on a change, so an
// ordinary frame costs just the comparisons.
void LookSync::lateUpdate() {
  // Entries added for new pins start at 0, meaning shown as plain; existing entries keep their
  // value.
  _bonusShown.resize(_pins.size(), 0);
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    const char bonus = _pins[i]->isBonusPin() ? 1 : 0;
    if (bonus != _bonusShown[i]) {
      ArtDressing::setBonusPin(_pins[i]->gameObject(), bonus != 0);
      _bonusShown[i] = bonus;
    }
  }
  const bool ghost = _ball.alpha() < 1.0f;
  // A shown type of 0 or more overrides the ball's own; a negative one follows the ball.
  const int ballType = _shownBallType >= 0 ? _shownBallType : _ball.ballType();
  // A change in either value repeats both calls on every model.
  if (ballType != _ballType || ghost != _ghost) {
    _ballType = ballType;
    _ghost = ghost;
    for (GameObject* model : _ballModels) {
      ArtDressing::dressBall(*model, _ballType);
      ArtDressing::setGhostBall(*model, _ghost);
    }
  }
}
