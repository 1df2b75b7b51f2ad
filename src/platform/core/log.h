// The game's debug log. Few lines are written (the Parts quote them); they go to stderr
// so that a headless run's standard output stays machine-readable.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Log {
 public:
  enum class Level { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3, SILENT = 4 };

  static void debug(std::string_view message);
  static void info(std::string_view message);
  static void warning(std::string_view message);
  static void error(std::string_view message);

  /// Lines below this level are dropped. Default INFO.
  static void setLevel(Level level);
  /// Replaces where lines go (tests capture them); an empty sink restores stderr.
  static void setSink(std::function<void(Level, std::string_view)> sink);

 private:
  static void write(Level level, std::string_view message);
};
