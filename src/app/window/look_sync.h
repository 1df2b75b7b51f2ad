// Keeps the look of the ball and pins in step with the match: a pin marked as a bonus pin
// shows gold, the ghost ball item shows the ball see-through, a changed ball shows its
// design. The lane's objects keep these states; the art follows them each frame.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class GameObject;
class MoveBall;
class Pin;

class LookSync : public Component {
 public:
  /// `shownBallType` 0..9 shows that design whatever ball is thrown (the window's --ball);
  /// -1 shows the thrown ball's own.
  LookSync(MoveBall& ball, std::vector<Pin*> pins, std::vector<GameObject*> ballModels, int shownBallType = -1)
      : _ball(ball), _pins(std::move(pins)), _ballModels(std::move(ballModels)), _shownBallType(shownBallType) {}
  void lateUpdate() override;

 private:
  MoveBall& _ball;
  std::vector<Pin*> _pins;
  std::vector<GameObject*> _ballModels;
  std::vector<char> _bonusShown;
  int _shownBallType;
  int _ballType = -1;
  bool _ghost = false;
};
