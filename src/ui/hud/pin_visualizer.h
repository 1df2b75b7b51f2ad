// The ten-pin diagram of the score panel: every pin standing, knocked down (dimmed, with a
// cross) or a bonus pin (gold), read at a glance.
#pragma once

#include <array>

class GameObject;
class Image;

class PinVisualizer {
 public:
  enum class Mark { NONE, CLEAR, BONUS };

  /// Lays the ten pins out in their triangle inside `area` (absent: every call is skipped).
  explicit PinVisualizer(GameObject* area);

  /// Every pin standing, no marks.
  void reset();
  /// Pins whose bit is clear are marked down; a standing pin loses its down mark. Bonus
  /// marks stay through both.
  void setPins(int bitmask);
  /// Pins whose bit is set and unmarked become bonus pins; bonus marks of clear bits go.
  void setBonusPins(int bitmask);

  Mark mark(int pinIndex) const { return _marks[static_cast<std::size_t>(pinIndex)]; }

 private:
  void paint(int pinIndex);

  std::array<Image*, 10> _pins{};
  std::array<Mark, 10> _marks{};
  int _standing = 1023;
};
