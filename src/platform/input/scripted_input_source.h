// Input played from a script: tests and headless runs queue what a finger, the mouse,
// the back key or a tilted device does, frame by frame, and the source hands out one
// queued frame at the start of each engine frame (nothing pressed once the queue is
// empty). The tilt and the screen size stay as last set.
#pragma once

#include <deque>

#include "platform/input/input_source.h"

class ScriptedInputSource : public InputSource {
 public:
  /// Adds itself to `engine` and becomes the installed source.
  explicit ScriptedInputSource(Engine& engine);
  ~ScriptedInputSource() override;
  ScriptedInputSource(const ScriptedInputSource&) = delete;
  ScriptedInputSource& operator=(const ScriptedInputSource&) = delete;

  void beginFrame() override;

  /// Queues one frame with exactly these raw values (touch list, mouse, key).
  void queueFrame(const InputFrame& frame);
  /// Queues a frame in which finger 0 is in `phase` at (x, y) pixels.
  void queueTouch(TouchPhase phase, float x, float y);
  /// Queues a frame with the given mouse state of button 0 at (x, y) pixels.
  void queueMouse(bool down, bool held, bool up, float x, float y);
  /// Queues a frame in which the back key goes down.
  void queueEscape();
  /// Queues `frames` frames with nothing pressed.
  void queueIdle(int frames);

  /// The tilt every following frame reports, in g.
  void setAcceleration(const Vector3& acceleration) { _acceleration = acceleration; }
  void setScreenSize(float width, float height);
  float screenWidth() const { return _screenWidth; }
  float screenHeight() const { return _screenHeight; }

  /// Frames still queued.
  int pending() const { return static_cast<int>(_queue.size()); }

 private:
  InputFrame blank() const;

  Engine& _engine;
  std::deque<InputFrame> _queue;
  Vector3 _acceleration{0, 0, 0};
  float _screenWidth = 720.0f;
  float _screenHeight = 1280.0f;
};
