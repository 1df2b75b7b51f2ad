// What spare practice shows over the lane besides the in-game screen (which keeps its
// pause button, back key and ball steering): the leave practised by name, its pins and
// its diagram, the makes and misses there, "Made!" or "Missed" after each ball, and a
// button back to the leave picker.
//
// A match scene in practice gets one with install(scene) after its UI root is built. It
// stays out of the screen stack, as the versus overlay does.
#pragma once

#include <memory>

#include "platform/core/delegate.h"
#include "ui/framework/ui_screen.h"

class Game;
class PinVisualizer;
class Scene;
class Text;

class PracticePanel : public UIScreen {
 public:
  static constexpr const char* NAME = "PracticePanel";
  /// Seconds "Made!" or "Missed" stays up after a ball.
  static constexpr float RESULT_SECONDS = 1.2f;

  /// Adds the panel to the match scene being built, in practice only; null otherwise.
  static PracticePanel* install(Scene& scene);

  PracticePanel();
  ~PracticePanel() override;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  /// The button: leaves the practice for the leave picker.
  void showPracticeSelect();

  /// The leave the panel shows now (0 before the match has set one).
  int shownLeave() const { return _shownLeave; }

 private:
  void showLeave(int leave);
  void showCounts();
  void showResult(bool made);
  void follow(Game* game);

  Text* _leaveName = nullptr;
  Text* _pins = nullptr;
  Text* _madeCount = nullptr;
  Text* _missedCount = nullptr;
  Text* _result = nullptr;
  std::unique_ptr<PinVisualizer> _diagram;
  Game* _game = nullptr;
  Delegate<bool>::Id _countedListener = 0;
  int _shownLeave = 0;
  int _shownLanguage = -1;
  float _resultLeft = 0.0f;
};
