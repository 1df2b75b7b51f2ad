// One stage button of the stage select's winding path. The list's rows reuse a few of
// these for all 1000 stages: `setButton` makes the button stand for stage n (its number,
// its picture by clear grade, locked or open, or the bonus stage slotted in before n), and
// a tap on an open one starts that stage.
//
// The button's element is renamed "NAME/n" (NAME as the template named it, n the stage it
// stands for), so a UI script taps "startGame/12" wherever the list has scrolled.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class Button;
class Image;
class RectTransform;
class Text;

class ButtonManager : public Component {
 public:
  /// Grades a stage can be cleared with: 0 (not yet) to 4 (perfect game).
  static constexpr int GRADE_COUNT = 5;

  /// Puts a stage button on `buttonObject`: its Image is the picture, the first Text
  /// below it the stage number, its Button the tap. `guideLine` is the path segment
  /// drawn to it (a sibling, so it never takes the tap), or null.
  static ButtonManager& attach(GameObject& buttonObject, RectTransform* guideLine);

  Image* _buttonImage = nullptr;
  Text* _stageNumber = nullptr;
  RectTransform* _guideLine = nullptr;
  // Pictures by sprite name (the stage select's template sets them).
  std::string _spriteBonus = "stage/bonus";
  std::string _spriteBonusLock = "stage/bonus_lock";
  std::string _spriteLock = "stage/lock";
  std::array<std::string, GRADE_COUNT> _spriteOpen{"stage/open_0", "stage/open_1", "stage/open_2", "stage/open_3",
                                                   "stage/open_4"};
  std::shared_ptr<const AudioClip> _soundButton;

  /// Shows stage `number` (1-based) of a list of `maxStage`; numbers outside 1..maxStage
  /// hide the button.
  void setButton(int number, int maxStage);
  /// Plays the button sound and starts the stage (its bonus stage when it stands for one).
  void startGame();
  /// Puts the path segment, if any, at anchored position (x, y).
  void setGuideLine(float x, float y);

  int number() const { return _number; }
  bool isBonus() const { return _isBonus; }
  /// The element's name as the template gave it, before the stage number was added.
  const std::string& baseName() const { return _baseName; }
  Button* button() const { return _button; }

  /// Whether stage `number` is a bonus-stage candidate for a player who cleared
  /// `clearLevel` stages: the rule that slots bonus stages into the path.
  static bool isBonusCandidate(int number, int clearLevel);
  /// Whether the bonus map "BMap/n" ships (looked up once per stage and asset folder).
  static bool hasBonusMap(int number);

 private:
  void rename();
  void showPicture(const std::string& sprite);

  int _number = 0;
  bool _isBonus = false;
  std::string _baseName;
  Button* _button = nullptr;
};
