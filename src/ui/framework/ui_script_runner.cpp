/*
 * Plays a parsed script as a small state machine around the engine's frames. beforeFrame starts
 * the current step and feeds its input to the device; afterFrame judges whether the step is done,
 * failed or needs another frame. pass and fail record a result for the step at `_index`, and a
 * failure or the last pass finishes the run. Elements are found by name in the active canvases,
 * and throws are recorded as touches first and then replayed one a frame through the pointer. The
 * two calls must alternate, since `_frame` counts the frames driven and afterFrame relies on it.
 */
#include "ui/framework/ui_script_runner.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "lane/throw_gesture.h"
#include "platform/core/time.h"
#include "platform/input/scripted_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_script_device.h"

namespace {

using Kind = UiScriptStep::Kind;

/// Whether a person could press `object`: shown, enabled, not in a switched-off group,
/// and of some size.
bool tappable(GameObject& object) {
  // No Button is required: a plain element with a rectangle can be tapped too, but a Button that
  // is there must be interactable.
  if (!object.activeInHierarchy()) return false;
  const RectTransform* rect = object.getComponent<RectTransform>();
  if (rect == nullptr || rect->worldRect().width <= 0 || rect->worldRect().height <= 0) return false;
  if (const Button* button = object.getComponent<Button>(); button != nullptr && !button->interactable) return false;
  // Its centre must show: inside every clipping parent (a scrolled list's viewport).
  const Vector2 centre = rect->worldRect().center();
  // Starts at the object itself, so its own CanvasGroup counts, and one switched-off or fully
  // transparent group further up is enough to refuse it. The object's own mask is passed over, as
  // only a parent's can clip it.
  for (Transform* up = &object.transform(); up != nullptr; up = up->parent()) {
    const CanvasGroup* group = up->gameObject().getComponent<CanvasGroup>();
    if (group != nullptr && (!group->interactable || group->alpha <= 0.0f)) return false;
    const RectTransform* clip = up->gameObject().getComponent<RectTransform>();
    if (up != &object.transform() && clip != nullptr && up->gameObject().getComponent<RectMask>() != nullptr &&
        !clip->worldRect().contains(centre)) {
      return false;
    }
  }
  return true;
}

/// Front-most first: later siblings and their children before earlier ones.
GameObject* frontMost(Transform& node, const std::string& name) {
  // Children are searched before the node itself because they are drawn over it. A node of the
  // right name that is not tappable answers null, so the search goes on to what lies behind it.
  const auto& children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    GameObject& object = (*child)->gameObject();
    if (object.isDestroyed() || !object.activeSelf()) continue;
    if (GameObject* found = frontMost(**child, name)) return found;
  }
  GameObject& self = node.gameObject();
  return self.name() == name && tappable(self) ? &self : nullptr;
}

/// The finger of `gesture` frame by frame, as the scripted throws of the headless matches
/// play it: a source of its own records what the gesture queues, without taking the
/// place of the input the game reads.
std::vector<Touch> gestureTouches(const ThrowGesture& gesture, Vector2 screen, float ballX) {
  Engine& engine = Engine::current();
  // The current source is remembered before the recorder is built and installed again afterwards.
  // The recorder is also taken off the engine's systems, as the loop below steps it by hand.
  InputSource* reading = Input::source();
  ScriptedInputSource recorder(engine);
  engine.removeSystem(recorder);
  Input::install(reading);
  recorder.setScreenSize(screen.x, screen.y);
  gesture.queue(recorder, ballX);
  std::vector<Touch> touches;
  // Frames without a touch are left out, so the result holds one touch for each frame to be
  // replayed.
  while (recorder.pending() > 0) {
    recorder.beginFrame();
    if (!recorder.frame().touches.empty()) touches.push_back(recorder.frame().touches.front());
  }
  return touches;
}

// The smaller ratio makes the whole reference box fit: a 1440 x 1280 screen gives min(2, 1) = 1.
float referenceScale(Vector2 screen) {
  return std::min(screen.x / CanvasScaler::REFERENCE_WIDTH, screen.y / CanvasScaler::REFERENCE_HEIGHT);
}

}  // namespace

UiScriptRunner::UiScriptRunner(UiScript script, UiScriptDevice& device) : _script(std::move(script)), _device(device) {
  // A script without steps is finished, and ok, from the start, so step() is never asked for an
  // entry of an empty list.
  _finished = _script.steps().empty();
}

bool UiScriptRunner::ok() const { return _finished && !_failed; }

double UiScriptRunner::now() const { return Time::realtimeSinceStartup(); }

bool UiScriptRunner::findTapPoint(const std::string& name, Vector2& screenPixels) {
  // Canvases are walked from the last to the first, and each is laid out before the search so that
  // the rectangles are up to date.
  std::vector<Canvas*> canvases = Canvas::active();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    (*canvas)->layout();
    if (GameObject* found = frontMost((*canvas)->transform(), name)) {
      // The RectTransform needs no null check, as tappable refuses objects without one.
      screenPixels = (*canvas)->canvasToScreen(found->getComponent<RectTransform>()->worldRect().center());
      return true;
    }
  }
  return false;
}

// Centres the reference box in the canvas and turns y upwards. On a 1440 x 1280 screen the scale
// is 1 and the offset (360, 0), so the reference point (0, 0) becomes (360, 1280), the top left
// corner of the box.
Vector2 UiScriptRunner::referenceToScreen(Vector2 reference, Vector2 screenSize) {
  const float scale = referenceScale(screenSize);
  const Vector2 canvas = screenSize / scale;
  const Vector2 box{CanvasScaler::REFERENCE_WIDTH, CanvasScaler::REFERENCE_HEIGHT};
  const Vector2 offset = (canvas - box) * 0.5f;
  const Vector2 layout{offset.x + reference.x, offset.y + (box.y - reference.y)};
  return layout * scale;
}

// A missing manager and an empty stack both answer "none", which is what lets `expect popup none`
// hold.
std::string UiScriptRunner::currentName(UiScriptStep::Target target) {
  if (target == UiScriptStep::Target::SCENE) return Engine::current().scenes().activeSceneName();
  if (!UIManager::exists()) return UiScript::NONE;
  UIManager& manager = UIManager::Instance();
  UIScreen* top = target == UiScriptStep::Target::SCREEN ? manager.topScreen() : manager.topPopup();
  return top != nullptr ? top->gameObject().name() : UiScript::NONE;
}

bool UiScriptRunner::conditionHolds() const {
  // A scene change asked for is not yet the scene: wait for it to happen.
  if (!Engine::current().scenes().pendingScene().empty()) return false;
  return currentName(step().target) == step().name;
}

std::string UiScriptRunner::conditionError() const {
  // Indexed by the target's value, so the order must follow UiScriptStep::Target.
  static const char* const WHAT[] = {"screen", "popup", "scene"};
  const char* what = WHAT[static_cast<int>(step().target)];
  return std::string("the ") + what + " is '" + currentName(step().target) + "', not '" + step().name + "'";
}

void UiScriptRunner::startStep() {
  _stepStarted = true;
  _frame = 0;
  _stepStart = now();
  _throwTouches.clear();
  _throwTouch = 0;
  // The point is looked up once, so press and release land on the same pixel even if the element
  // moves. The lookup does not wait: an element that has yet to appear fails the step, and a
  // script has to put an `until` before it.
  if (step().kind == Kind::TAP && !findTapPoint(step().name, _tapPoint)) {
    fail("no visible, enabled element '" + step().name + "'");
  }
}

void UiScriptRunner::pass() {
  // Recorded before `_index` moves on, because step() reads through it.
  _results.push_back({step().line, step().text, true, ""});
  ++_index;
  _stepStarted = false;
  if (_index >= _script.steps().size()) _finished = true;
}

// `_index` stays on the failed step, and the steps after it get no result.
void UiScriptRunner::fail(const std::string& error) {
  _results.push_back({step().line, step().text, false, error});
  _failed = true;
  _finished = true;
}

void UiScriptRunner::stop(const std::string& why) {
  // A finished run keeps its outcome, and past the last step there would be no step to fail.
  if (_finished) return;
  fail(why);
}

void UiScriptRunner::beforeFrame() {
  // Checks need no frame: they run back to back before the next step drives one.
  while (!_finished) {
    if (!_stepStarted) startStep();
    // startStep can end the run when a tap finds no element.
    if (_finished) return;
    if (step().kind != Kind::EXPECT) break;
    if (conditionHolds()) pass();
    else fail(conditionError());
  }
  if (!_finished) drive();
}

void UiScriptRunner::drive() {
  const UiScriptStep& current = step();
  const Vector2 screen = _device.screenSize();
  switch (current.kind) {
    case Kind::TAP:
    case Kind::PRESS: {
      const Vector2 at = current.kind == Kind::TAP ? _tapPoint : referenceToScreen(current.from, screen);
      // Pressed in the first frame and released in the second; afterFrame passes the step once
      // both have been played.
      if (_frame == 0) _device.pointer(true, true, false, at);
      else _device.pointer(false, false, true, at);
      break;
    }
    case Kind::DRAG: {
      const Vector2 from = referenceToScreen(current.from, screen), to = referenceToScreen(current.to, screen);
      const double elapsed = now() - _stepStart;
      // A length of zero counts as complete at once, which avoids dividing by zero. Otherwise 0.2
      // s into a drag of 0.5 s gives t = 0.4.
      const float t = current.seconds > 0.0 ? static_cast<float>(std::min(elapsed / current.seconds, 1.0)) : 1.0f;
      if (_frame == 0) _device.pointer(true, true, false, from);
      else if (t < 1.0f) _device.pointer(false, true, false, from + (to - from) * t);
      else _device.pointer(false, false, true, to);
      break;
    }
    case Kind::KEY:
      if (_frame == 0) _device.key(current.name);
      break;
    case Kind::SHOT:
      if (_frame == 0) _device.requestShot(current.name);
      break;
    case Kind::AUTOPLAY:
      if (_frame == 0) _device.autoplay(current.name == "on");
      break;
    case Kind::THROW: driveThrow(); break;
    default: break;
  }
  // Counts for steps that drive nothing as well, such as wait and until.
  ++_frame;
}

void UiScriptRunner::driveThrow() {
  if (_throwTouches.empty()) {
    // Asked again each frame until the ball is playable. Where no match has set the function, the
    // step runs into its timeout in afterFrame.
    if (!UiScriptMatch::ballPlayable || !UiScriptMatch::ballPlayable()) return;
    // Comes before the touches are made, because they depend on where the ball rests.
    const float ballX = UiScriptMatch::readyThrow ? UiScriptMatch::readyThrow(step().gesture) : 0.0f;
    _throwTouches = gestureTouches(step().gesture, _device.screenSize(), ballX);
    _throwTouch = 0;
  }
  if (_throwTouch >= _throwTouches.size()) return;
  // The mouse is the finger: the same touch events reach the ball.
  const Touch& touch = _throwTouches[_throwTouch++];
  const bool down = touch.phase == TouchPhase::Began;
  const bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  // Began is down and held, Ended or Canceled is up only, and the phases between are just held.
  _device.pointer(down, !up, up, touch.position);
}

void UiScriptRunner::afterFrame() {
  if (_finished || !_stepStarted) return;
  const UiScriptStep& current = step();
  const double elapsed = now() - _stepStart;
  switch (current.kind) {
    case Kind::TAP:
    case Kind::PRESS:
      if (_frame >= 2) pass();
      break;
    case Kind::DRAG:
      if (_frame >= 2 && elapsed >= current.seconds) pass();
      break;
    case Kind::KEY:
      // The second frame is the one in which the device lets the key go.
      if (_frame >= 2) pass();
      break;
    case Kind::AUTOPLAY:
      if (_frame >= 1) pass();
      break;
    case Kind::THROW:
      // The timeout covers only the wait for the ball; once touches exist, the throw plays to its
      // end.
      if (!_throwTouches.empty() && _throwTouch >= _throwTouches.size()) pass();
      else if (_throwTouches.empty() && elapsed >= current.seconds) {
        fail("the ball was not ready to throw within " + std::to_string(static_cast<int>(current.seconds)) + " s");
      }
      break;
    case Kind::WAIT:
      if (elapsed >= current.seconds) pass();
      break;
    case Kind::SHOT: {
      std::string error;
      if (_device.finishShot(error)) pass();
      else fail(error);
      break;
    }
    case Kind::UNTIL:
      // The condition is tested before the time, so one that comes true in the last frame still
      // passes. The message cuts the fraction: 2.5 s reads "2 s".
      if (conditionHolds()) pass();
      else if (elapsed >= current.seconds) fail("timed out after " + std::to_string(static_cast<int>(current.seconds)) + " s: " + conditionError());
      break;
    default: break;
  }
}

std::string UiScriptRunner::json() const {
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (const UiScriptStepResult& result : _results) {
    nlohmann::ordered_json entry{{"line", result.line}, {"command", result.command}, {"ok", result.ok}};
    // Present only on failed steps.
    if (!result.ok) entry["error"] = result.error;
    steps.push_back(entry);
  }
  nlohmann::ordered_json screens = nlohmann::ordered_json::array(), popups = nlohmann::ordered_json::array();
  if (UIManager::exists()) {
    for (const std::string& name : UIManager::Instance().screenNames()) screens.push_back(name);
    for (const std::string& name : UIManager::Instance().popupNames()) popups.push_back(name);
  }
  // The engine may be gone when the report is made, so the scene is then left empty.
  const std::string scene = Engine::hasCurrent() ? Engine::current().scenes().activeSceneName() : "";
  nlohmann::ordered_json out{{"ok", ok()}, {"steps", steps}, {"scene", scene}, {"screens", screens}, {"popups", popups}};
  return out.dump();
}

std::string UiScriptRunner::textReport() const {
  std::string out;
  for (const UiScriptStepResult& result : _results) {
    out += "line " + std::to_string(result.line) + ": " + result.command + ": " +
           (result.ok ? std::string("ok") : "FAILED: " + result.error) + "\n";
  }
  return out;
}
