// Sets a fresh match's frame count after the match has read its stage data (the
// simulator's --frames). Place it on an object created after the Game, so it starts
// after the match's own start sequence.
#pragma once

#include "match/game.h"
#include "platform/scene/component.h"

class FrameCountOverride : public Component {
 public:
  FrameCountOverride(Game& game, int frames) : _game(game), _frames(frames) {}

  void start() override {
    // A resumed match keeps the frames of its snapshot.
    if (_frames > 0 && _game.myScore().empty() && _game.enemyScore().empty()) {
      _game.defaultMaxFrame = _game.currentMaxFrame = _frames;
    }
  }

 private:
  Game& _game;
  int _frames;
};
