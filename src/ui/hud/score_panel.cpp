/*
 * Looks up the parts of one panel by name and passes match events on to those it found. The
 * constructor fills an optional for each part that exists, and every later call tests it, so one
 * class serves panels with different contents. reset prepares all parts for a match; after that
 * setScore feeds the rows and the gauge, the pin calls feed the diagram, and update turns the
 * perfect gauge.
 */
#include "ui/hud/score_panel.h"

#include "content/ui/flag_art.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/game_manager.h"
#include "platform/ui/ui_builder.h"

namespace {
GameObject* child(GameObject* root, const char* name) { return root != nullptr ? UiBuilder::find(*root, name) : nullptr; }
// Null when the root or the child is missing, or when the child carries no text, so callers can
// chain it without tests.
Text* label(GameObject* root, const char* name) {
  GameObject* found = child(root, name);
  return found != nullptr ? found->getComponent<Text>() : nullptr;
}
}  // namespace

ScorePanel::ScorePanel(GameObject* root) : _root(root) {
  _myTotal = label(root, "myTotal");
  // The board gets the same total label that _myTotal keeps; the panel writes to it directly only
  // when there is no board.
  if (GameObject* board = child(root, "myBoard")) _myBoard.emplace(board, label(root, "myTotal"), false);
  if (GameObject* board = child(root, "enemyBoard")) _enemyBoard.emplace(board, label(root, "enemyTotal"), false);
  if (GameObject* gauge = child(root, "scoreGauge")) _scoreGauge.emplace(gauge);
  _perfectGaugeObject = child(root, "perfectGauge");
  if (_perfectGaugeObject != nullptr) _perfectGauge.emplace(_perfectGaugeObject);
  if (GameObject* pins = child(root, "pinView")) _pins.emplace(pins);
  if (GameObject* flag = child(root, "myFlag/flag")) _myFlag = flag->getComponent<Image>();
  if (GameObject* flag = child(root, "enemyFlag/flag")) _enemyFlag = flag->getComponent<Image>();
}

bool ScorePanel::shown() const { return _root != nullptr && _root->activeSelf(); }

void ScorePanel::reset(int frames, int target1, int target2, int target3, int strikeCount) {
  if (_myBoard) _myBoard->reset(frames);
  if (_enemyBoard) _enemyBoard->reset(frames);
  if (_scoreGauge) _scoreGauge->init(target1, target2, target3);
  if (_perfectGauge) _perfectGauge->init(frames, strikeCount);
  if (_pins) _pins->reset();
  // Mode and nations are read at each reset, so they must be set in GameManager before it is
  // called.
  GameManager& manager = GameManager::Instance();
  // Two players on one device share the device's nation.
  const bool offline = manager.gameMode == GameManager::GameModeType::OFFLINE;
  if (_myFlag != nullptr) _myFlag->setSprite(FlagArt::pictureFor(manager.myNational()));
  if (_enemyFlag != nullptr) _enemyFlag->setSprite(FlagArt::pictureFor(offline ? manager.myNational() : manager.enemyNational));
}

void ScorePanel::setScore(int player, const std::vector<Score>& scores, int bonusScore, int total) {
  if (player == 1) {
    if (!_myBoard) {
      // Without an own row there is nothing to add up, so the caller's total is shown as it is,
      // and the score gauge is left alone.
      if (_myTotal != nullptr) _myTotal->setText(std::to_string(total));
      return;
    }
    // This local hides the parameter of the same name: with a row present, the gauge follows the
    // sum the board worked out, bonus pins included, and the caller's total is not used.
    const int total = _myBoard->setScore(scores, bonusScore);
    if (_scoreGauge) _scoreGauge->setCurrentScore(total);
  } else if (_enemyBoard) {
    // The returned sum is dropped, because the gauge belongs to player 1 alone.
    _enemyBoard->setScore(scores, bonusScore);
  }
}

void ScorePanel::addFrameBox() {
  // Both rows grow together, which keeps their frame counts equal after a continue.
  if (_myBoard) _myBoard->addFrameBox();
  if (_enemyBoard) _enemyBoard->addFrameBox();
}

void ScorePanel::setVisibleFrame(int frame, int maxFrame) {
  if (_myBoard) _myBoard->setVisibleFrame(frame, maxFrame);
  if (_enemyBoard) _enemyBoard->setVisibleFrame(frame, maxFrame);
}

void ScorePanel::resetPinVisualizer() {
  if (_pins) _pins->reset();
}

void ScorePanel::setPinVisualizer(int bitmask) {
  if (_pins) _pins->setPins(bitmask);
}

void ScorePanel::setPinVisualizerBonusPin(int bitmask) {
  if (_pins) _pins->setBonusPins(bitmask);
}

void ScorePanel::setPerfectGage(int strikeCount) {
  if (_perfectGauge) _perfectGauge->setPerfectGage(strikeCount);
}

void ScorePanel::update(float deltaTime) {
  // Only the perfect gauge moves with time; the other parts change when a call sets them.
  if (_perfectGauge) _perfectGauge->spin(deltaTime);
}
