// The stage's score gauge: a bar filled up to the current score, with a star marker at
// each of the three targets (earned stars light up, with a sound) and a marker for the
// score itself. The three-star target is the full bar.
#pragma once

#include <array>

class GameObject;
class Image;
class Text;

class ScoreGauge {
 public:
  /// `panel` holds the bar (absent: every call is skipped).
  explicit ScoreGauge(GameObject* panel);

  /// Places the markers for the stage's targets; the score starts at 0.
  void init(int target1, int target2, int target3);
  void setCurrentScore(int score);

  float fill() const;
  bool starEarned(int index) const { return _earned[static_cast<std::size_t>(index)]; }
  int starSounds() const { return _starSounds; }
  /// The current marker's x on the bar.
  float currentMarkerX() const;

 private:
  float xOf(int score) const;

  GameObject* _panel;
  Image* _fill = nullptr;
  GameObject* _current = nullptr;
  Text* _currentLabel = nullptr;
  std::array<Image*, 3> _stars{};
  std::array<int, 3> _targets{};
  std::array<bool, 3> _earned{};
  int _applyScore = 0;
  int _starSounds = 0;
};
