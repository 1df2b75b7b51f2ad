// Input played from a queue of frames.
#include "platform/input/scripted_input_source.h"

ScriptedInputSource::ScriptedInputSource(Engine& engine) : _engine(engine) {
  _engine.addSystem(*this);
  Input::install(this);
}

// Leaves the engine before the members go, so the engine holds no reference to a dead system.
ScriptedInputSource::~ScriptedInputSource() {
  _engine.removeSystem(*this);
  if (Input::source() == this) Input::install(nullptr);
}

InputFrame ScriptedInputSource::blank() const {
  InputFrame frame;
  frame.acceleration = _acceleration;
  frame.screenWidth = _screenWidth;
  frame.screenHeight = _screenHeight;
  return frame;
}

void ScriptedInputSource::beginFrame() {
  if (_queue.empty()) {
    // Saved first because blank() puts the pointer at (0, 0). Everything else pressed or touched
    // in the last queued frame is dropped, so one-frame events do not repeat.
    const Vector3 mouse = _frame.mousePosition;
    _frame = blank();
    _frame.mousePosition = mouse;  // the pointer stays where it was left
    return;
  }
  _frame = std::move(_queue.front());
  _queue.pop_front();
  // Tilt and screen size are properties of the device, not of the queued frame.
  _frame.acceleration = _acceleration;
  // Overwrites what the frame was queued with: a frame queued at 720 x 1280 reports 1080 x 1920 if
  // setScreenSize(1080, 1920) ran before its turn.
  _frame.screenWidth = _screenWidth;
  _frame.screenHeight = _screenHeight;
}

void ScriptedInputSource::queueFrame(const InputFrame& frame) { _queue.push_back(frame); }

void ScriptedInputSource::queueTouch(TouchPhase phase, float x, float y) {
  InputFrame frame = blank();
  // The finger id is fixed at 0, so a tap takes two calls, Began then Ended, played on successive
  // frames.
  frame.touches.push_back(Touch{0, Vector2(x, y), phase});
  _queue.push_back(std::move(frame));
}

void ScriptedInputSource::queueMouse(bool down, bool held, bool up, float x, float y) {
  InputFrame frame = blank();
  frame.mousePosition = Vector3(x, y, 0);
  frame.mouseDown[0] = down;
  frame.mouseHeld[0] = held;
  frame.mouseUp[0] = up;
  _queue.push_back(std::move(frame));
}

void ScriptedInputSource::queueEscape() {
  InputFrame frame = blank();
  frame.escapeDown = true;
  _queue.push_back(std::move(frame));
}

void ScriptedInputSource::queueIdle(int frames) {
  // Zero or a negative count queues nothing.
  for (int i = 0; i < frames; ++i) _queue.push_back(blank());
}

void ScriptedInputSource::setScreenSize(float width, float height) {
  _screenWidth = width;
  _screenHeight = height;
}
