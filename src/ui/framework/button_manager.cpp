/*
 * Decides what a stage button shows and starts. Attaching wires the tap and remembers the template
 * name; each renumbering then reads the player's progress afresh and derives bonus, locked and
 * grade from it. The number and bonus flag stored at that point are what a later tap uses, so a
 * button has to be numbered before it is tapped.
 */
#include "ui/framework/button_manager.h"

#include <string>
#include <vector>

#include "content/sound/game_sounds.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"

namespace {

/// Which stages have a bonus map, per asset folder: a scrolling list asks for every
/// button it renumbers, and the answer never changes while the game runs.
struct BonusMapCache {
  std::string assetRoot;
  std::vector<signed char> known;  // -1 not looked up, 0 absent, 1 present
};

}  // namespace

ButtonManager& ButtonManager::attach(GameObject& buttonObject, RectTransform* guideLine) {
  ButtonManager& manager = buttonObject.addComponent<ButtonManager>();
  manager._buttonImage = buttonObject.getComponent<Image>();
  manager._stageNumber = buttonObject.getComponentInChildren<Text>(true);
  manager._button = buttonObject.getComponent<Button>();
  if (manager._button == nullptr) manager._button = &buttonObject.addComponent<Button>();
  // A locked stage shows its own lock picture; the button's grey disabled look on top of
  // it would only dull the art.
  manager._button->disabledTint = {1, 1, 1, 1};
  // The callback refers to this component by reference, so it must not be invoked once the
  // component is gone.
  manager._button->onClick.add([&manager] { manager.startGame(); });
  manager._guideLine = guideLine;
  manager._baseName = buttonObject.name();
  manager._soundButton = AudioClips::get(SoundNames::BUTTON_CLICK);
  return manager;
}

// Stage 20 and up qualify ten stages ahead: 20 needs 10 cleared, 25 needs 15. Stage 10 needs 6 and
// stage 6 needs 2; the other numbers below 20 never qualify.
bool ButtonManager::isBonusCandidate(int number, int clearLevel) {
  if (number >= 20) return clearLevel >= number - 10;
  if (number == 10) return clearLevel > 5;
  if (number == 6) return clearLevel > 1;
  return false;
}

bool ButtonManager::hasBonusMap(int number) {
  static BonusMapCache cache;
  if (number < 1 || number > ConstantData::MAX_STAGE) return false;
  const std::string root = Resources::assetRoot();
  // A changed asset folder discards every answer. The extra element lets the stage number index
  // the vector directly, leaving slot 0 unused.
  if (cache.assetRoot != root || cache.known.empty()) {
    cache.assetRoot = root;
    cache.known.assign(ConstantData::MAX_STAGE + 1, -1);
  }
  signed char& known = cache.known[static_cast<std::size_t>(number)];
  if (known < 0) {
    static const char* const EXTENSIONS[] = {".bytes", "", nullptr};
    known = Resources::locate("BMap/" + std::to_string(number), EXTENSIONS).empty() ? 0 : 1;
  }
  return known == 1;
}

void ButtonManager::rename() {
  // Only re-bound buttons get here, never every frame.
  gameObject().setName(_baseName + "/" + std::to_string(_number));
}

void ButtonManager::showPicture(const std::string& sprite) {
  if (_buttonImage == nullptr) return;
  _buttonImage->setSprite(sprite);
  // The image takes its picture's own size: bonus and lock pictures need not match the
  // open stage's.
  const Sprite& picture = SpriteLibrary::instance().get(sprite, 1.0f);
  RectTransform* rect = _buttonImage->rectTransform();
  if (picture.valid() && rect != nullptr && picture.pixelsPerUnit > 0) {
    // The rect's z and w serve as width and height: 200 by 100 at 50 pixels per unit gives a size
    // of 4 by 2.
    rect->sizeDelta = Vector2(picture.rect.z, picture.rect.w) / picture.pixelsPerUnit;
  }
}

void ButtonManager::setButton(int number, int maxStage) {
  const PlayerInfo& profile = PlayerInfo::Instance();
  const int cleared = profile.clearLevel();
  // Must precede the rename, which builds the element's name from it.
  _number = number;
  rename();
  if (_stageNumber != nullptr) _stageNumber->setText(std::to_string(number));

  // The map lookup comes last, so it runs only for candidates whose bonus stage is not yet
  // cleared. A cleared one falls through to the ordinary picture.
  _isBonus = isBonusCandidate(number, cleared) && profile.clearBonusLevel() < number && hasBonusMap(number);
  // With 11 stages cleared, 12 is open and 13 locked. A bonus can be locked as well: with 10
  // cleared, 20 is already a candidate but not yet playable.
  const bool locked = cleared + 1 < number;
  if (_isBonus) showPicture(locked ? _spriteBonusLock : _spriteBonus);

  gameObject().setActive(number > 0 && number <= maxStage);
  // Stage 1 has no earlier stage for a segment to come from, hence the lower limit of 2.
  if (_guideLine != nullptr) _guideLine->gameObject().setActive(number >= 2 && number <= maxStage);

  // The tap handler does not test the lock itself, so this flag has to carry it.
  if (_button != nullptr) _button->interactable = !locked;
  bool numberShown = !_isBonus;
  if (!_isBonus) {
    if (locked) {
      showPicture(_spriteLock);
      numberShown = false;
    } else {
      const int grade = profile.getClearGrade(number);
      // A grade outside 0 to 4 falls back to picture 0, which keeps the array index in range.
      showPicture(_spriteOpen[static_cast<std::size_t>(grade >= 0 && grade < GRADE_COUNT ? grade : 0)]);
    }
  }
  if (_stageNumber != nullptr) _stageNumber->setEnabled(numberShown);
}

void ButtonManager::startGame() {
  SoundManager::PlaySound(_soundButton, 1.0f);
  // Level and bonus flag are stored before the scene change is requested, so whatever that call
  // starts already finds them set.
  PlayerInfo::Instance().level = _number;
  GameManager::Instance().isBonusStage = _isBonus;
  UIManager::Instance().changeScene(_isBonus ? ConstantData::SCENE_BONUS : ConstantData::SCENE_GAME);
}

void ButtonManager::setGuideLine(float x, float y) {
  if (_guideLine != nullptr) _guideLine->anchoredPosition = {x, y};
}
