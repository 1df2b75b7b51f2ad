/*
 * Turns a score into a bar fill, a moving marker and up to three lit stars, all measured against
 * the third target as full width. init stores the targets, places the stars and applies score 0;
 * each later setCurrentScore compares the new score with the last applied one to decide on the
 * sound, then redraws. init has to come first, as the targets are 0 until then.
 */
#include "ui/hud/score_gauge.h"

#include <algorithm>

#include "content/sound/game_sounds.h"
#include "content/ui/ui_theme.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/audio/audio_clip.h"
#include "sound/sound_manager.h"
#include "ui/hud/hud_parts.h"

ScoreGauge::ScoreGauge(GameObject* panel) : _panel(panel) {
  _earned.fill(false);
  // Without a panel the image pointers stay null, so each method that draws tests the panel or the
  // pointer first.
  if (_panel == nullptr) return;
  const Vector2 size = _panel->getComponent<RectTransform>()->sizeDelta;
  Image& track = HudParts::image(*_panel, "track", "bar/track", {0, 0.5f}, {0, 0}, {size.x, 18},
                                 UiTheme::rgb(255, 255, 255, 0.22f));
  track.type = Image::Type::SLICED;
  _fill = &HudParts::image(*_panel, "fill", "bar/fill", {0, 0.5f}, {0, 0}, {size.x, 18}, UiTheme::GOLD);
  _fill->type = Image::Type::FILLED;
  _fill->fillMethod = Image::FillMethod::HORIZONTAL;
  _fill->fillAmount = 0;
  for (int i = 0; i < 3; ++i) {
    _stars[static_cast<std::size_t>(i)] =
        &HudParts::image(*_panel, "star/" + std::to_string(i), "icon/star_empty", {0, 0.5f}, {0, 0}, {34, 34},
                         UiTheme::rgb(255, 255, 255));
  }
  _current = &HudParts::element(*_panel, "current", {0, 0.5f}, {0, 0}, {6, 30});
  _current->addComponent<Image>().color = UiTheme::rgb(255, 255, 255);
  _currentLabel = &HudParts::text(*_current, "score", 18, {0.5f, 0}, {0, 26}, {70, 20}, UiTheme::TEXT_ON_DARK);
}

// Maps a score to an x on the bar, held between 0 and the bar's width: with a third target of 200
// and a width of 300, score 100 lies at 150. The floor of 1 for the target prevents a division by
// zero.
float ScoreGauge::xOf(int score) const {
  if (_panel == nullptr) return 0.0f;
  const float width = _panel->getComponent<RectTransform>()->sizeDelta.x;
  const int maxScore = std::max(_targets[2], 1);
  return std::min(static_cast<float>(std::max(score, 0)) / static_cast<float>(maxScore) * width, width);
}

void ScoreGauge::init(int target1, int target2, int target3) {
  // Must precede the xOf calls below, which scale by the third target.
  _targets = {target1, target2, target3};
  _earned.fill(false);
  _applyScore = 0;
  if (_panel == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    Image* star = _stars[static_cast<std::size_t>(i)];
    star->setSprite("icon/star_empty");
    // A marker's centre sits on its target; the last one would hang off the bar's end.
    star->gameObject().getComponent<RectTransform>()->anchoredPosition = {xOf(_targets[static_cast<std::size_t>(i)]) - 17, 0};
  }
  setCurrentScore(0);
}

void ScoreGauge::setCurrentScore(int score) {
  bool reachedTarget = false;
  for (int i = 0; i < 3; ++i) {
    const int target = _targets[static_cast<std::size_t>(i)];
    // A target counts as reached only on the step that crosses it. Going from 40 to 90 past
    // targets 50 and 80 sets the flag twice but plays one sound.
    if (score >= target && _applyScore < target) reachedTarget = true;
  }
  // The test for a positive score keeps the call from init silent even when a target is 0.
  if (reachedTarget && score > 0) {
    ++_starSounds;
    SoundManager::PlaySound(AudioClips::get(SoundNames::SPARE), 0.3f);
  }
  // Stored after the crossing test, which needs the previous score.
  _applyScore = score;
  for (int i = 0; i < 3; ++i) {
    // A star once earned stays lit until the next init, even if a lower score is applied. A target
    // of 0 earns nothing.
    if (score >= _targets[static_cast<std::size_t>(i)] && _targets[static_cast<std::size_t>(i)] > 0) {
      _earned[static_cast<std::size_t>(i)] = true;
    }
    if (_panel != nullptr) _stars[static_cast<std::size_t>(i)]->setSprite(_earned[static_cast<std::size_t>(i)] ? "icon/star" : "icon/star_empty");
  }
  // The earned flags and the sound count are kept up without a panel too; only the drawing ends
  // here.
  if (_panel == nullptr) return;
  _fill->fillAmount = std::clamp(static_cast<float>(score) / static_cast<float>(std::max(_targets[2], 1)), 0.0f, 1.0f);
  // The marker is 6 wide, so 3 is taken off to centre it, and currentMarkerX adds it back. Past
  // the third target it rests at the bar's end while the label still shows the full score.
  _current->getComponent<RectTransform>()->anchoredPosition = {xOf(score) - 3, 0};
  _currentLabel->setText(std::to_string(score));
}

float ScoreGauge::fill() const { return _fill != nullptr ? _fill->fillAmount : 0.0f; }

float ScoreGauge::currentMarkerX() const {
  return _current != nullptr ? _current->getComponent<RectTransform>()->anchoredPosition.x + 3 : 0.0f;
}
