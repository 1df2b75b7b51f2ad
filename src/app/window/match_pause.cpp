// Pausing the window's match.
#include "window/match_pause.h"

#include "platform/input/sdl/sdl_input_source.h"
#include "ui/framework/ui_input_bridge.h"
#include "ui/menus/match_pause_entry.h"

MatchPause::MatchPause(SdlInputSource& input) : _input(input) {
  MatchPauseEntry::install();
  UiInputBridge::install();
  _focusListener = input.focusChanged.add([](bool focused) {
    if (!focused) MatchPauseEntry::focusLost();
  });
}

MatchPause::~MatchPause() {
  _input.focusChanged.remove(_focusListener);
  UiInputBridge::backKeyWithoutScreens = nullptr;
}

bool MatchPause::paused() const { return MatchPauseEntry::paused(); }
