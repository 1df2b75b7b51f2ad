// The perfect gauge of the stage panel: one icon per strike of a perfect game, lit as the
// player strikes, with a turning marker on the last lit icon.
#pragma once

#include <vector>

class GameObject;
class Image;

class PerfectGauge {
 public:
  static constexpr float SPIN_TIME = 1.0f;

  /// `area` holds the icons (absent: every call is skipped).
  explicit PerfectGauge(GameObject* area);

  /// Icons for a game of `frames` frames (frames + 2 strikes), then lights `strikeCount`.
  void init(int frames, int strikeCount);
  void setPerfectGage(int strikeCount);
  /// Turns the marker (call once a frame with the frame time).
  void spin(float deltaTime);

  int iconCount() const { return static_cast<int>(_icons.size()); }
  int litCount() const { return _lit; }
  float barWidth() const { return _barWidth; }

 private:
  GameObject* _area;
  GameObject* _iconsParent = nullptr;
  std::vector<Image*> _icons;
  Image* _marker = nullptr;
  Image* _background = nullptr;
  float _barWidth = 0;
  float _time = 0;
  int _lit = 0;
};
