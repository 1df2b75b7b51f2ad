// The maker's "more games" module: a scene of its own listing other games. It is a phone
// module; on the desktop its view is never ready, so callers take their fallback (the
// host opens the maker's page).
#pragma once

#include <functional>
#include <string>

class MoreManager {
 public:
  static void Init(const std::string& packageName);
  /// Whether the module's own scene can be shown now; always false on the desktop.
  static bool IsMoreViewOk();
  /// Loads the module's scene; `onClose` runs when the player leaves it. On the desktop
  /// there is none: logs and runs `onClose` at once.
  static void LoadMoreGameScene(const std::function<void()>& onClose);
  static const std::string& packageName();
};
