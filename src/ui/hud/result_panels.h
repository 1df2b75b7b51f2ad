// The result panels of the game-over popup, one per kind of match: a stage (grade, stars,
// best score, chips), a bonus stage (pins counted up, diamonds), the hundred-pin mode (pins
// counted up, chips) and an offline match (both totals and the winner). Each works out and
// pays its result when it is first shown; showing it again only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class GameObject;
class Text;

/// What a result panel is told of the finished match.
struct MatchResult {
  int myTotal = 0;
  int enemyTotal = 0;
  bool perfectGame = false;
  int bonusPins = 0;
  int isWin = 0;
};

class ResultStagePanel {
 public:
  static constexpr float INTERVAL_START = 1.0f;
  static constexpr float INTERVAL_TIME = 0.3f;
  static constexpr float ACTION_TIME = 0.2f;
  static constexpr float BIG = 4.0f;
  static constexpr float BONUS_WAIT = 0.8f;

  explicit ResultStagePanel(GameObject* root);
  /// Grades and pays the stage (first time), then shows it.
  void show(const MatchResult& result);
  void update(float deltaTime);

  int grade() const { return _grade; }
  bool nextOpen() const { return _nextOpen; }
  int reward() const { return _reward; }
  int clearBonus() const { return _bonus; }
  /// The scale of star `index` (0..2, 3 the perfect emblem) now; 0 while hidden.
  float starScale(int index) const;

 private:
  void grade(const MatchResult& result);
  void fill(const MatchResult& result);

  GameObject* _root;
  bool _graded = false;
  int _grade = 0;
  int _reward = 0;
  int _bonus = 0;
  bool _nextOpen = false;
  bool _newBest = false;
  float _time = 0;
  std::array<GameObject*, 4> _stars{};
  Text* _bonusReward = nullptr;
};

/// The bonus stage (diamonds, one per ten pins) and the hundred-pin mode (two chips a
/// pin) share the count-up of the pins.
class ResultPinCountPanel {
 public:
  static constexpr float WAIT = 1.0f;
  static constexpr float TOTAL_TIME = 1.5f;

  ResultPinCountPanel(GameObject* root, bool hundredPin);
  void show(const MatchResult& result);
  void update(float deltaTime);

  int paid() const { return _paid; }
  /// The shown count (digits joined) and reward.
  std::string shownPins() const;
  std::string shownReward() const;

 private:
  void showCount(int pins);

  GameObject* _root;
  bool _hundredPin;
  bool _paidOnce = false;
  int _pins = 0;
  int _paid = 0;
  float _time = -1;
  Text* _digits[3] = {nullptr, nullptr, nullptr};
  Text* _reward = nullptr;
};

class ResultOfflinePanel {
 public:
  explicit ResultOfflinePanel(GameObject* root);
  void show(const MatchResult& result);
  std::string shownResult() const;

 private:
  GameObject* _root;
};
