/*
 * Drives the throwing hints over the lane: a blinking hand, an arrow, a rocking phone or two
 * blinking screen halves, depending on the step and the control type. show makes the overlay
 * visible and setStep picks the parts and restarts the shared timer and blink flag; neither does
 * the other's work. update then animates the current step, but only while the overlay is shown.
 * hide ends it and restores the halves.
 */
#include "ui/hud/tutorial_overlay.h"

#include <algorithm>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/player_info.h"
#include "ui/hud/hud_parts.h"

namespace {
constexpr int HINT_TOUCH = 701;
constexpr int HINT_SWING = 702;
constexpr int HINT_TILT = 703;
constexpr int HINT_TOUCH_STEER = 704;
// Type 0 is tilt; any other value is handled as touch steering.
bool tiltControl() { return PlayerInfo::Instance().controlType() == 0; }
}  // namespace

TutorialOverlay::TutorialOverlay(GameObject* root, Image* left, Image* right) : _root(root), _left(left), _right(right) {
  // Without a root the part pointers stay null, and the methods test them before use.
  if (_root == nullptr) return;
  _hand = UiBuilder::find(*_root, "hand");
  _arrow = UiBuilder::find(*_root, "arrow");
  _tilt = UiBuilder::find(*_root, "tilt");
  _phone = UiBuilder::find(*_root, "tilt/phone");
  _hintBox = UiBuilder::find(*_root, "hint");
  _hint = UiBuilder::findComponent<Text>(*_root, "hint/label");
}

bool TutorialOverlay::shown() const { return _root != nullptr && _root->activeSelf(); }

bool TutorialOverlay::handVisible() const { return _hand != nullptr && _hand->activeSelf(); }

void TutorialOverlay::show() {
  if (_root == nullptr) return;
  _root->setActive(true);
}

void TutorialOverlay::hide() {
  _isTouchGuideBlink = false;
  setHalvesAlpha(1.0f);
  // Only an overlay that was really showing marks the touch tutorial, and only under touch
  // control, so a repeated hide or one under tilt records nothing.
  if (_root != nullptr && _root->activeSelf()) {
    _root->setActive(false);
    if (!tiltControl()) PlayerInfo::Instance().setControlTouchTutorial(true);
  }
  _step = TUTORIAL_STEP::NONE;
}

void TutorialOverlay::setStep(TUTORIAL_STEP step) {
  // Timer, flag and halves are cleared first, so a new step does not inherit a half-finished blink
  // from the one before.
  _step = step;
  _time = 0;
  _flag = false;
  _isTouchGuideBlink = false;
  setHalvesAlpha(1.0f);
  if (step == TUTORIAL_STEP::NONE) {
    hide();
    return;
  }
  const bool tilt = tiltControl();
  HudParts::show(_hand, step == TUTORIAL_STEP::TOUCH);
  HudParts::show(_arrow, step == TUTORIAL_STEP::BALL_POSITION);
  HudParts::show(_tilt, step == TUTORIAL_STEP::CONTROL && tilt);
  int hint = HINT_TOUCH;
  if (step == TUTORIAL_STEP::BALL_POSITION) hint = HINT_SWING;
  if (step == TUTORIAL_STEP::CONTROL) hint = tilt ? HINT_TILT : HINT_TOUCH_STEER;
  if (_hint != nullptr) _hint->localizationId = std::to_string(hint);
  // Starting hidden matches _flag being false, so the first toggle in update switches the hand on.
  if (step == TUTORIAL_STEP::TOUCH && _hand != nullptr) _hand->setActive(false);  // blinks on after 0.3 s
  if (step == TUTORIAL_STEP::CONTROL && !tilt) _isTouchGuideBlink = true;
}

// Stops the blinking of the halves but leaves the step and its hint in place.
void TutorialOverlay::disableTouchTutorial() {
  _isTouchGuideBlink = false;
  setHalvesAlpha(1.0f);
}

void TutorialOverlay::setHalvesAlpha(float alpha) {
  if (_left != nullptr) _left->color.a = alpha;
  if (_right != nullptr) _right->color.a = alpha;
}

void TutorialOverlay::update(float deltaTime) {
  // Time stands still while the overlay is hidden.
  if (!shown()) return;
  _time += deltaTime;
  switch (_step) {
    case TUTORIAL_STEP::TOUCH:
      if (_time > TOUCH_TIME) {
        _flag = !_flag;
        _time = 0;
        HudParts::show(_hand, _flag);
      }
      break;
    case TUTORIAL_STEP::CONTROL:
      if (tiltControl() && _phone != nullptr) {
        // The turn takes half a second, as t reaches 1 at _time 0.5; the phone then holds its
        // angle until TILT_TIME has passed.
        const float t = std::clamp(_time * 2.0f, 0.0f, 1.0f);
        _phone->transform().setLocalEulerAngles({0, 0, _tiltFrom + (_tiltTo - _tiltFrom) * t});
        if (_time > TILT_TIME) {
          // Swapping the end angles makes the next turn run back from where this one stopped.
          std::swap(_tiltFrom, _tiltTo);
          _time = 0;
        }
      } else if (_isTouchGuideBlink && _time >= TOUCH_TIME) {
        _flag = !_flag;
        _time = 0;
        // Alternates between half and full opacity; the flag starts false, so the first change
        // dims the halves.
        setHalvesAlpha(_flag ? 0.5f : 1.0f);
      }
      break;
    default: break;
  }
}

void TutorialOverlay::giveWayToNotice(bool noticeShown) {
  // The box must be the opposite of the notice, so equal states mean it has to change; otherwise
  // setActive is not called.
  if (_hintBox != nullptr && _hintBox->activeSelf() == noticeShown) _hintBox->setActive(!noticeShown);
}
