// Binds the UI's texts to the game's localization table: an element's text id is a row
// of the table ("26"), shown in the player's language, and a language change redraws
// every bound text.
#pragma once

class UiTextBinding {
 public:
  /// Installs the table lookup and the current language; safe to call again.
  static void install();
  /// Follows the game's language (after the player or the start-up changed it).
  static void followLanguage();
};
