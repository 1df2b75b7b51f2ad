// The data-consent form shown before ads may be personalised. The desktop build shows no
// adverts, so there is nothing to consent to: the answer is "no consent" at once and the
// ad service is not started.
#pragma once

#include <functional>

class UmpManager {
 public:
  /// Asks the player (where a consent form exists) and answers whether ads may start.
  static void ShowPrivacyOptions(const std::function<void(bool)>& onAnswer);
  /// Whether the player is one the consent rules of the European Union cover. The desktop
  /// build has no consent form to show (it shows no ads), so it answers false and the
  /// settings keep their privacy button hidden.
  static bool isEU();
  /// Shows the consent form again (the settings' privacy button); nothing on a desktop.
  static void Show();
};
