// A UI script's hands in the real window: it hands the window's input the same SDL events
// a mouse and keyboard would, and captures the drawn frame for a picture step.
#pragma once

#include <string>
#include <vector>

#include <SDL_events.h>

#include "ui/framework/ui_script_device.h"

class GlRenderer;
class SdlInputSource;

class WindowScriptDevice : public UiScriptDevice {
 public:
  WindowScriptDevice(SdlInputSource& input, GlRenderer& renderer) : _input(input), _renderer(renderer) {}

  /// The window's size in input units; set each frame.
  void setScreenSize(float width, float height);
  /// Call once the frame has been drawn, before it is shown: writes an asked-for picture
  /// and lets go of keys pressed in the frame.
  void frameDrawn();

  void pointer(bool down, bool held, bool up, Vector2 screenPixels) override;
  void key(const std::string& name) override;
  Vector2 screenSize() const override { return {_width, _height}; }
  void requestShot(const std::string& file) override;
  bool finishShot(std::string& error) override;
  void autoplay(bool on) override;

 private:
  SdlInputSource& _input;
  GlRenderer& _renderer;
  float _width = 540.0f, _height = 960.0f;
  std::vector<SDL_Keycode> _keysToRelease;
  std::string _shotFile;
  bool _shotDone = false;
  std::string _shotError;
};
