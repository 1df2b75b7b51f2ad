// The window's desktop life: placement, fullscreen, minimising.
#include "window/window_session.h"

#include "platform/core/log.h"
#include "platform/render/render_settings.h"
#include "profile/player_info.h"
#include "sound/sound_manager.h"
#include "ui/menus/match_pause_entry.h"

WindowSession::WindowSession(const AppOptions& options) : _options(options) {
  // A run with a screenshot or a frame count neither loads nor saves settings, so _settings keeps
  // its defaults.
  _persistent = options.screenshot.empty() && options.frames == 0;
  if (_persistent) _settings = DesktopSettings::load();
  // --anti-aliasing on|off is for this run only; the file keeps the player's choice.
  RenderSettings::setAntiAliasing(options.antiAliasing.value_or(_settings.antiAliasing));
  // Set after the command line's choice is applied, so that choice cannot reach the file through
  // this callback.
  if (_persistent) {
    RenderSettings::changed = [this](bool on) {
      _settings.antiAliasing = on;
      save();
    };
  }
}

// The callback holds this object's address and must not outlive it.
WindowSession::~WindowSession() { RenderSettings::changed = nullptr; }

WindowOptions WindowSession::windowOptions() const {
  WindowOptions window;
  window.width = _options.sizeGiven || !_persistent ? _options.width : _settings.width;
  window.height = _options.sizeGiven || !_persistent ? _options.height : _settings.height;
  // A size from the command line also drops the saved place and maximised state; fullscreen is
  // decided separately below.
  if (_persistent && !_options.sizeGiven) {
    window.x = _settings.x;
    window.y = _settings.y;
    window.maximized = _settings.maximized;
  }
  window.fullscreen = _options.fullscreen.value_or(_persistent && _settings.fullscreen);
  return window;
}

void WindowSession::attach(SdlWindow& window) { _window = &window; }

bool WindowSession::isFullscreenKey(const SDL_Event& event) {
  // Key repeats are ignored, or holding the key down would keep switching fullscreen back and
  // forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_F11) return true;
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

void WindowSession::setMinimized(bool minimized) {
  // Shown and maximised events also arrive for a window that was never minimised; returning here
  // leaves the sound alone then.
  if (minimized == _minimized) return;
  _minimized = minimized;
  if (minimized) {
    // Nobody is watching: the match waits on its pause popup and the sound stops.
    MatchPauseEntry::focusLost();
    SoundManager::SetMute(true);
  } else {
    // Sound returns only if the player has it on. Nothing here resumes the match.
    SoundManager::SetMute(!PlayerInfo::Instance().isSound());
  }
}

bool WindowSession::handleEvent(const SDL_Event& event) {
  // Until attach is called, every event is left to the caller, the fullscreen key included.
  if (_window == nullptr) return false;
  if (isFullscreenKey(event)) {
    _window->toggleFullscreen();
    save();
    return true;
  }
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      setMinimized(false);
      _window->noteGeometry();
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _window->noteGeometry(); break;
    default: break;
  }
  return false;
}

// Before attach this writes nothing, but an anti-aliasing change already stored in _settings goes
// out with the next save that does write.
void WindowSession::save() {
  if (!_persistent || _window == nullptr) return;
  _window->noteGeometry();
  const WindowPlacement placement = _window->placement();
  // Width and height are kept within MIN_SIZE and MAX_SIZE; the position is stored as reported.
  _settings.width = std::clamp(placement.width, DesktopSettings::MIN_SIZE, DesktopSettings::MAX_SIZE);
  _settings.height = std::clamp(placement.height, DesktopSettings::MIN_SIZE, DesktopSettings::MAX_SIZE);
  _settings.x = placement.x;
  _settings.y = placement.y;
  _settings.fullscreen = placement.fullscreen;
  _settings.maximized = placement.maximized;
  _settings.save();
}
