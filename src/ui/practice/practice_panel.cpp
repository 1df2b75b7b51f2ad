#include "ui/practice/practice_panel.h"

#include "content/sound/game_sounds.h"
#include "content/ui/ui_theme.h"
#include "match/game.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "profile/game_manager.h"
#include "profile/practice_record.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/pin_visualizer.h"
#include "ui/menus/menu_text.h"
#include "ui/practice/practice_leaves.h"
#include "ui/practice/practice_screens.h"

namespace {
constexpr int MADE_ID = 1061;
constexpr int MISSED_ID = 1062;
}  // namespace

PracticePanel* PracticePanel::install(Scene& scene) {
  if (GameManager::Instance().gameMode != GameManager::GameModeType::PRACTICE) return nullptr;
  auto* panel = dynamic_cast<PracticePanel*>(UIManager::Instance().instantiate(NAME, false));
  if (panel != nullptr && &panel->gameObject().scene() != &scene) Log::warning("practice panel: made outside its match scene");
  return panel;
}

PracticePanel::PracticePanel() = default;
// The match may be gone by now: the listener was dropped when the panel was disabled.
PracticePanel::~PracticePanel() = default;

void PracticePanel::awake() {
  _leaveName = part<Text>("leaveName");
  _pins = part<Text>("pins");
  _madeCount = part<Text>("made/count");
  _missedCount = part<Text>("missed/count");
  _result = part<Text>("result");
  _diagram = std::make_unique<PinVisualizer>(element("diagram"));
  onButton("showPracticeSelect", [this] {
    playButtonSound();
    showPracticeSelect();
  });
}

void PracticePanel::onEnable() {
  if (_result != nullptr) _result->gameObject().setActive(false);
  _resultLeft = 0.0f;
}

void PracticePanel::onDisable() { follow(nullptr); }

// The match is found once it stands (the panel may be made before its first frame).
void PracticePanel::follow(Game* game) {
  if (game == _game) return;
  if (_game != nullptr && _countedListener != 0) _game->practiceCounted.remove(_countedListener);
  _countedListener = 0;
  _game = game;
  if (_game != nullptr) _countedListener = _game->practiceCounted.add([this](bool made) { showResult(made); });
}

void PracticePanel::update() {
  // The panel stays in front of the in-game screen, whichever was made first.
  if (gameObject().transform().parent() != nullptr) gameObject().transform().setAsLastSibling();
  follow(Game::Instance());
  const int leave = _game != nullptr ? _game->practiceLeave() : 0;
  if (leave != _shownLeave || _shownLanguage != MenuText::languageRevision()) showLeave(leave);
  if (_resultLeft > 0.0f) {
    _resultLeft -= Time::unscaledDeltaTime();
    if (_resultLeft <= 0.0f) {
      if (_result != nullptr) _result->gameObject().setActive(false);
      showLeave(leave);  // the leave stands again
    }
  }
}

void PracticePanel::showLeave(int leave) {
  _shownLeave = leave;
  _shownLanguage = MenuText::languageRevision();
  const bool known = PracticeRecord::isLeave(leave);
  if (_leaveName != nullptr) _leaveName->setText(known ? PracticeLeaves::leaveName(leave) : "");
  if (_pins != nullptr) _pins->setText(known ? PracticeLeaves::pinsText(leave) : "");
  if (known) _diagram->setPins(leave);
  showCounts();
}

void PracticePanel::showCounts() {
  const PracticeRecord::Tally tally = PracticeRecord::Instance().tally(_shownLeave);
  if (_madeCount != nullptr) _madeCount->setText(std::to_string(tally.made));
  if (_missedCount != nullptr) _missedCount->setText(std::to_string(tally.missed));
}

void PracticePanel::showResult(bool made) {
  showCounts();
  // The match's own sounds: the spare's cheer for a leave made, the miss for one left.
  SoundManager::PlaySound(AudioClips::get(made ? SoundNames::SPARE : SoundNames::MISS), 1.0f);
  // The diagram shows what the ball left until the leave is set again.
  if (_game != nullptr) _diagram->setPins(_game->pinBitmask);
  if (_result == nullptr) return;
  _result->setText(MenuText::format(made ? MADE_ID : MISSED_ID, {}));
  _result->color = made ? UiTheme::GOLD : UiTheme::rgb(255, 255, 255);
  _result->gameObject().setActive(true);
  _resultLeft = RESULT_SECONDS;
}

void PracticePanel::showPracticeSelect() { PracticeScreens::returnToPicker(); }
