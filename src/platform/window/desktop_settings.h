// The desktop window's settings file, "desktop_settings.json" in the data folder: where
// the window was and how big, whether it was fullscreen or maximised, and the picture
// settings (anti-aliasing). Read once at start-up, written atomically whenever one of
// them changes and when the game closes. The player's other settings (sound, controls,
// language) live in the profile as on a phone.
//
// A missing file gives the defaults. A damaged file (not JSON, not an object) gives the
// defaults with one log line, and is moved aside so the next save does not lose it; a
// value of the wrong type or out of range falls back to its default alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DesktopSettings {
  static constexpr const char* FILE_NAME = "/desktop_settings.json";
  static constexpr int FORMAT = 1;
  /// Window sizes outside this range are not taken from the file (screen units).
  static constexpr int MIN_SIZE = 200;
  static constexpr int MAX_SIZE = 16384;
  /// Positions farther than this from the origin are not taken either.
  static constexpr int MAX_POSITION = 65536;

  int width = 540;   ///< the window's size when not fullscreen, screen units (portrait)
  int height = 960;
  std::optional<int> x;  ///< the window's top-left corner; none: centred on the display
  std::optional<int> y;
  bool fullscreen = false;  ///< desktop fullscreen
  bool maximized = false;
  bool antiAliasing = true;

  bool operator==(const DesktopSettings&) const = default;

  /// Reads the file's text. Nothing when the text is no settings file at all; otherwise
  /// the settings, with `problems` naming each value that fell back to its default.
  static std::optional<DesktopSettings> parse(std::string_view text, std::vector<std::string>& problems);
  /// The file's text.
  std::string serialize() const;

  /// The settings in the data folder (the defaults when the file is missing or damaged;
  /// a damaged file is logged and moved aside).
  static DesktopSettings load();
  /// Writes them to the data folder atomically; false (logged) when it could not.
  bool save() const;
};
