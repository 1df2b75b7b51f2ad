// Plays a UI script against the running game, a frame at a time: the frame loop calls
// beforeFrame() ahead of each engine frame (the script's input for it) and afterFrame()
// once the frame is done (waits, conditions, pictures). A failed step ends the run.
#pragma once

#include <string>
#include <vector>

#include "platform/input/input_source.h"
#include "ui/framework/ui_script.h"

class GameObject;
class UiScriptDevice;

struct UiScriptStepResult {
  int line = 0;
  std::string command;
  bool ok = false;
  std::string error;
};

class UiScriptRunner {
 public:
  UiScriptRunner(UiScript script, UiScriptDevice& device);

  void beforeFrame();
  void afterFrame();
  /// Ends the run now (the game was closed): a step still running fails with `why`.
  void stop(const std::string& why);

  bool finished() const { return _finished; }
  bool ok() const;
  const std::vector<UiScriptStepResult>& results() const { return _results; }

  /// The centre of the front-most visible, enabled element `name`, in screen pixels
  /// (origin bottom left); false when there is none.
  static bool findTapPoint(const std::string& name, Vector2& screenPixels);
  /// A point of the 720 x 1280 reference screen (top left origin) in screen pixels.
  static Vector2 referenceToScreen(Vector2 reference, Vector2 screenSize);
  /// The names the script checks: top screen, top popup ("none"), scene.
  static std::string currentName(UiScriptStep::Target target);

  /// The run's result as one JSON object (steps, scene, screen and popup stacks).
  std::string json() const;
  /// The run's result a line a step ("line 3: tap setStage: ok").
  std::string textReport() const;

 private:
  const UiScriptStep& step() const { return _script.steps()[_index]; }
  double now() const;
  void startStep();
  void pass();
  void fail(const std::string& error);
  bool conditionHolds() const;
  std::string conditionError() const;
  void drive();
  void driveThrow();

  UiScript _script;
  UiScriptDevice& _device;
  std::vector<UiScriptStepResult> _results;
  std::size_t _index = 0;
  bool _finished = false;
  bool _failed = false;
  bool _stepStarted = false;
  int _frame = 0;           ///< frames the current step has driven
  double _stepStart = 0.0;  ///< game seconds (unscaled) when the step began
  Vector2 _tapPoint{0, 0};
  std::vector<Touch> _throwTouches;  ///< the throw's finger, a frame each, once the ball is ready
  std::size_t _throwTouch = 0;       ///< the next of them to play
};
