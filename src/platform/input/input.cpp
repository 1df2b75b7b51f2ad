// The installed input source and the queries that read it.
#include "platform/input/input_source.h"

namespace {
// Borrowed, not owned. While it is null, Input::current() answers with a static blank frame, so
// queries work before a source is installed.
InputSource* gSource = nullptr;

bool validButton(int button) { return button >= 0 && button < InputFrame::MOUSE_BUTTONS; }
}  // namespace

InputSource::~InputSource() {
  // An older source destroyed after its replacement was installed leaves the replacement in place.
  if (gSource == this) gSource = nullptr;
}

const InputFrame& Input::current() {
  static const InputFrame kNothing;
  return gSource != nullptr ? gSource->frame() : kNothing;
}

void Input::install(InputSource* source) { gSource = source; }
InputSource* Input::source() { return gSource; }

bool Input::getMouseButton(int button) {
  // The range check must come first: it stops -1 or 3 from indexing the array.
  return validButton(button) && current().mouseHeld[static_cast<std::size_t>(button)];
}
bool Input::getMouseButtonDown(int button) {
  return validButton(button) && current().mouseDown[static_cast<std::size_t>(button)];
}
bool Input::getMouseButtonUp(int button) {
  return validButton(button) && current().mouseUp[static_cast<std::size_t>(button)];
}
