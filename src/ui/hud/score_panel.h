// One score panel of the in-game screen (stage, offline, versus, hundred-pin): up to two
// rows of frame boxes, the flags or names of both sides, the stage's score gauge and
// perfect gauge, and the pin diagram. Parts a panel's template leaves out are skipped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/score.h"
#include "ui/hud/perfect_gauge.h"
#include "ui/hud/pin_visualizer.h"
#include "ui/hud/score_board.h"
#include "ui/hud/score_gauge.h"

class GameObject;
class Image;
class Text;

class ScorePanel {
 public:
  /// Finds the panel's parts below `root` ("myBoard", "enemyBoard", "myTotal", ...).
  explicit ScorePanel(GameObject* root);

  GameObject* root() const { return _root; }
  bool shown() const;

  /// Fresh rows of `frames` boxes, gauges set for the stage's targets.
  void reset(int frames, int target1, int target2, int target3, int strikeCount);
  /// `player` 1 fills the own row (and the gauge); any other the opponent's. A panel
  /// without rows (the hundred pins) shows `total` in its total label.
  void setScore(int player, const std::vector<Score>& scores, int bonusScore, int total);
  void addFrameBox();
  void setVisibleFrame(int frame, int maxFrame);
  void resetPinVisualizer();
  void setPinVisualizer(int bitmask);
  void setPinVisualizerBonusPin(int bitmask);
  void setPerfectGage(int strikeCount);
  void update(float deltaTime);

  ScoreBoard* myBoard() { return _myBoard ? &*_myBoard : nullptr; }
  ScoreBoard* enemyBoard() { return _enemyBoard ? &*_enemyBoard : nullptr; }
  ScoreGauge* scoreGauge() { return _scoreGauge ? &*_scoreGauge : nullptr; }
  PerfectGauge* perfectGauge() { return _perfectGauge ? &*_perfectGauge : nullptr; }
  PinVisualizer* pinVisualizer() { return _pins ? &*_pins : nullptr; }
  /// Where the perfect gauge is, for the strike's flight (null without one).
  GameObject* perfectGaugeObject() const { return _perfectGaugeObject; }

 private:
  GameObject* _root;
  GameObject* _perfectGaugeObject = nullptr;
  Text* _myTotal = nullptr;
  Image* _myFlag = nullptr;
  Image* _enemyFlag = nullptr;
  std::optional<ScoreBoard> _myBoard;
  std::optional<ScoreBoard> _enemyBoard;
  std::optional<ScoreGauge> _scoreGauge;
  std::optional<PerfectGauge> _perfectGauge;
  std::optional<PinVisualizer> _pins;
};
