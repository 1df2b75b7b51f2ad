/*
 * Turns a MatchResult into texts, colours, sounds and profile changes for the result panels. The
 * stage and pin-count panels settle the result on their first show() and keep the figures in
 * fields; update() then only animates those figures from the elapsed time, so it can never pay.
 * The paid flag belongs to the panel object, not to the profile. The offline panel has no
 * animation and pays nothing. Panels with a saved match file remove it when they settle or show
 * the result.
 */
#include "ui/hud/result_panels.h"

#include <algorithm>

#include "content/sound/game_sounds.h"
#include "content/ui/ui_theme.h"
#include "match/game.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "sound/sound_manager.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/result_rules.h"

namespace {

constexpr int TEXT_CLEAR = 501;
constexpr int TEXT_FAIL = 502;
constexpr int TEXT_BEST = 503;
constexpr int TEXT_TARGET = 514;
constexpr int TEXT_STAGE = 614;
constexpr int TEXT_DRAW = 509;
constexpr int TEXT_WINNER = 510;

const glm::vec4 CLEAR_COLOR{1.0f, 0.7843f, 0.2705f, 1.0f};
const glm::vec4 FAIL_COLOR{0.7333f, 0.2862f, 0.3137f, 1.0f};
const glm::vec4 CLEAR_TOTAL_COLOR{1.0f, 0.396f, 0.345f, 1.0f};
const glm::vec4 FAIL_TOTAL_COLOR{0.3686f, 0.3686f, 0.3686f, 1.0f};
const glm::vec4 WIN_COLOR{1.0f, 0.396f, 0.345f, 1.0f};
const glm::vec4 LOSE_COLOR{0.3686f, 0.3686f, 0.3686f, 1.0f};
const glm::vec4 WIN_TEXT_COLOR{0.607f, 0.8705f, 0.345f, 1.0f};

// Returns null for a null root, and the setters below skip a null text, so a template may leave
// parts out.
Text* textAt(GameObject* root, const std::string& name) {
  return root != nullptr ? UiBuilder::findComponent<Text>(*root, name) : nullptr;
}
void setText(GameObject* root, const std::string& name, const std::string& value) {
  if (Text* text = textAt(root, name)) text->setText(value);
}
void setColor(GameObject* root, const std::string& name, const glm::vec4& color) {
  if (Text* text = textAt(root, name)) text->color = color;
}
GameObject* child(GameObject* root, const std::string& name) {
  return root != nullptr ? UiBuilder::find(*root, name) : nullptr;
}
void play(const char* clip) { SoundManager::PlaySound(AudioClips::get(clip), 1.0f); }
void removeSnapshot(const char* file) {
  if (DataFolder::exists(file)) DataFolder::remove(file);
}

}  // namespace

// ---- Stage ------------------------------------------------------------------------------

ResultStagePanel::ResultStagePanel(GameObject* root) : _root(root) {
  for (int i = 0; i < 3; ++i) _stars[static_cast<std::size_t>(i)] = child(root, "stars/" + std::to_string(i));
  _stars[3] = child(root, "perfect");
  _bonusReward = textAt(root, "bonusPanel/amount");
}

// Settles the stage once. The order matters: the rules for the bonus and the next stage need the
// profile's levels as they were before this match, so each is worked out before its level is
// written.
void ResultStagePanel::grade(const MatchResult& result) {
  removeSnapshot(ConstantData::TEMP_STAGE_FILE);
  PlayerInfo& profile = PlayerInfo::Instance();
  const GameManager& manager = GameManager::Instance();
  const int stage = profile.level;
  _newBest = profile.setBestScore(stage, result.myTotal);
  // The rest of the class reads 0 as failed, 1 to 3 as the stars earned and 4 as a perfect game.
  _grade = ResultRules::stageGrade(result.myTotal, result.perfectGame, manager.stageScore1, manager.stageScore2,
                                   manager.stageScore3);
  if (_grade == 4) profile.setStagePerfectCount(profile.stagePerfectCount() + 1);
  _bonus = ResultRules::clearBonus(stage, _grade, profile.bonusRewardLevel());
  // The level is stored together with the payment, as clearBonus() takes it as input when deciding
  // on a later bonus.
  if (_bonus > 0) {
    profile.setGold(profile.gold() + _bonus);
    profile.setBonusRewardLevel(stage);
  }
  // Must stay above setClearLevel(), or the rule would compare the stage with a level that already
  // includes this clear.
  _nextOpen = ResultRules::nextStageOpen(stage, _grade, profile.clearLevel());
  // The grade is handed over even for a failed stage; the clear level is touched only from grade 1
  // up.
  profile.setClearGrade(stage, _grade);
  if (_grade > 0) profile.setClearLevel(stage);
  _reward = ResultRules::stageReward(_grade, manager.stageReward1, manager.stageReward2, manager.stageReward3,
                                     manager.stageRewardPerfect);
  // Gold is read again here, so the reward adds to a clear bonus paid above instead of overwriting
  // it.
  if (_reward > 0) profile.setGold(profile.gold() + _reward);
  _graded = true;
}

void ResultStagePanel::show(const MatchResult& result) {
  if (_root == nullptr) return;
  _root->setActive(true);
  if (!_graded) grade(result);  // paid once, however often the result is shown
  // Comes after grade(), because the texts use the grade, bonus, reward and new-best flag it sets.
  fill(result);
  play(_grade == 4 ? SoundNames::STRIKE : (_grade == 0 ? SoundNames::MISS : SoundNames::SPARE));
  // Restarts the animation on each show. The zero-length update hides the stars at once, since the
  // first one is due only after 1 s.
  _time = 0;
  update(0);
}

void ResultStagePanel::fill(const MatchResult& result) {
  const PlayerInfo& profile = PlayerInfo::Instance();
  const GameManager& manager = GameManager::Instance();
  const int stage = profile.level;
  // The two panels exclude each other: a clear bonus replaces the plain panel.
  HudParts::show(child(_root, "panel"), _bonus == 0);
  HudParts::show(child(_root, "bonusPanel"), _bonus > 0);
  if (_bonusReward != nullptr) _bonusReward->setText("+ 0");
  setText(_root, "stageNumber", HudParts::format(TEXT_STAGE, std::to_string(stage)));
  setText(_root, "stageResult", HudParts::format(_grade > 0 ? TEXT_CLEAR : TEXT_FAIL));
  setColor(_root, "stageResult", _grade > 0 ? CLEAR_COLOR : FAIL_COLOR);
  setText(_root, "totalScore", std::to_string(result.myTotal));
  setColor(_root, "totalScore", _grade > 0 ? CLEAR_TOTAL_COLOR : FAIL_TOTAL_COLOR);
  HudParts::show(child(_root, "highGame"), _newBest);
  // Read back from the profile, which grade() has already given this match's total.
  setText(_root, "bestScore", HudParts::format(TEXT_BEST) + " " + std::to_string(profile.getBestScore(stage)));
  HudParts::show(child(_root, "requireScore"), _grade == 0);
  setText(_root, "requireScore", HudParts::format(TEXT_TARGET) + " " + std::to_string(manager.stageScore1));
  HudParts::show(child(_root, "reward"), _grade > 0);
  setText(_root, "reward/label", ResultRules::rewardText(_reward));
}

float ResultStagePanel::starScale(int index) const {
  const GameObject* star = _stars[static_cast<std::size_t>(index)];
  if (star == nullptr || !star->activeSelf()) return 0.0f;
  return star->transform().localScale().x;
}

void ResultStagePanel::update(float deltaTime) {
  if (_root == nullptr || !_root->activeSelf()) return;
  _time += deltaTime;
  if (_bonus > 0 && _bonusReward != nullptr) {
    // The bonus counts up over a second after a short wait.
    const float t = std::clamp(_time - BONUS_WAIT, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest whole number: a bonus of 500 at 1.3 s has t = 0.5 and shows
    // 250. At the end the integer itself is printed, so float rounding cannot alter the final
    // amount.
    _bonusReward->setText(t >= 1.0f ? "+ " + std::to_string(_bonus)
                                    : "+ " + std::to_string(static_cast<int>(t * static_cast<float>(_bonus) + 0.5f)));
  }
  // Each earned star drops in from four times its size, one after another; a perfect game's
  // stars give way to the emblem.
  for (int i = 0; i < 4; ++i) {
    GameObject* star = _stars[static_cast<std::size_t>(i)];
    if (star == nullptr) continue;
    const bool earned = i < 3 ? i < std::min(_grade, 3) : _grade == 4;
    // Stars start 0.5 s apart, at 1.0, 1.5 and 2.0 s, and the emblem follows at 2.5 s.
    const float start = INTERVAL_START + static_cast<float>(i) * (INTERVAL_TIME + ACTION_TIME);
    // The later a star starts, the less is added, so all three end at 2.7 s: the first at 1.0 +
    // 0.2 + 3 * 0.5, the third at 2.0 + 0.2 + 0.5. That is the moment the emblem has finished its
    // own drop.
    const float end = start + ACTION_TIME + static_cast<float>(3 - i) * (INTERVAL_TIME + ACTION_TIME);
    const bool hidesAtEnd = i < 3 && _grade == 4;
    const bool visible = earned && _time >= start && !(hidesAtEnd && _time >= end);
    HudParts::show(star, visible);
    if (!visible) continue;
    const float t = std::clamp((_time - start) / ACTION_TIME, 0.0f, 1.0f);
    // Shrinks in a straight line from 4 to 1: the first star is at 2.5 after 1.1 s. The clamp on t
    // holds it at 1 once it has landed.
    const float scale = BIG + (1.0f - BIG) * t;
    star->transform().setLocalScale({scale, scale, 1});
  }
}

// ---- Bonus stage and hundred pins ------------------------------------------------------

ResultPinCountPanel::ResultPinCountPanel(GameObject* root, bool hundredPin) : _root(root), _hundredPin(hundredPin) {
  const char* names[3] = {"numX00", "num0X0", "num00X"};
  for (int i = 0; i < 3; ++i) _digits[i] = textAt(root, names[i]);
  _reward = textAt(root, "reward/label");
}

// Pays on the first call only, but every call on an existing root restarts the count from zero.
void ResultPinCountPanel::show(const MatchResult& result) {
  if (_root == nullptr) return;
  _root->setActive(true);
  if (!_paidOnce) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // Kept for update() to count towards; the clamp keeps negative counts away from the payment
    // and the digits.
    _pins = std::max(result.bonusPins, 0);
    // The hundred-pin mode pays gold and leaves the stage file alone; the bonus stage pays
    // diamonds, records its level as cleared and removes the file.
    if (_hundredPin) {
      _paid = ResultRules::hundredPinChips(_pins);
      profile.setGold(profile.gold() + _paid);
    } else {
      removeSnapshot(ConstantData::TEMP_STAGE_FILE);
      profile.setClearBonusLevel(profile.level);
      _paid = ResultRules::bonusStageDiamonds(_pins);
      profile.setDiamond(profile.diamond() + _paid);
    }
    _paidOnce = true;
  }
  showCount(0);
  _time = 0;
}

void ResultPinCountPanel::showCount(int pins) {
  // Splits the count by decimal place, with leading zeros: 87 pins show as 0, 8 and 7.
  if (_digits[0] != nullptr) _digits[0]->setText(std::to_string(pins / 100));
  if (_digits[1] != nullptr) _digits[1]->setText(std::to_string((pins % 100) / 10));
  if (_digits[2] != nullptr) _digits[2]->setText(std::to_string(pins % 10));
  // Uses the same rule as the payment, so the reward climbs with the digits and ends on the amount
  // paid.
  const int reward = _hundredPin ? ResultRules::hundredPinChips(pins) : ResultRules::bonusStageDiamonds(pins);
  if (_reward != nullptr) _reward->setText("+ " + std::to_string(reward));
}

void ResultPinCountPanel::update(float deltaTime) {
  // A negative time means no count is running, either before the first show() or after the count
  // has ended.
  if (_time < 0 || _root == nullptr || !_root->activeSelf()) return;
  _time += deltaTime;
  const float t = _time - WAIT;
  if (t < 0) return;
  // After the 1 s wait the count takes 1.5 s: at 1.75 s the share is 0.5, and 87 pins show as 43
  // because the cast drops the fraction.
  const float share = std::min(t / TOTAL_TIME, 1.0f);
  showCount(std::max(static_cast<int>(share * static_cast<float>(_pins)), 0));
  if (share >= 1.0f) _time = -1;  // the count ends on the exact total
}

// A missing digit text adds nothing, so the string can be shorter than three characters.
std::string ResultPinCountPanel::shownPins() const {
  std::string shown;
  for (const Text* digit : _digits) shown += digit != nullptr ? digit->text : "";
  return shown;
}

std::string ResultPinCountPanel::shownReward() const { return _reward != nullptr ? _reward->text : ""; }

// ---- Offline ----------------------------------------------------------------------------

ResultOfflinePanel::ResultOfflinePanel(GameObject* root) : _root(root) {}

// The sign of isWin picks the winner: positive for player 1, negative for player 2, zero for a
// draw.
void ResultOfflinePanel::show(const MatchResult& result) {
  if (_root == nullptr) return;
  _root->setActive(true);
  removeSnapshot(ConstantData::TEMP_OFFLINE_FILE);
  setText(_root, "player1Score", std::to_string(result.myTotal));
  setText(_root, "player2Score", std::to_string(result.enemyTotal));
  // Each side is greyed only when the other has won, so a draw leaves both scores in the winning
  // colour.
  setColor(_root, "player1Score", result.isWin < 0 ? LOSE_COLOR : WIN_COLOR);
  setColor(_root, "player2Score", result.isWin > 0 ? LOSE_COLOR : WIN_COLOR);
  if (result.isWin != 0) {
    play(SoundNames::STRIKE);
    setText(_root, "resultText", HudParts::format(TEXT_WINNER, result.isWin > 0 ? "1" : "2"));
    setColor(_root, "resultText", WIN_TEXT_COLOR);
  } else {
    play(SoundNames::SPARE);
    setText(_root, "resultText", HudParts::format(TEXT_DRAW));
    setColor(_root, "resultText", UiTheme::TEXT);
  }
}

std::string ResultOfflinePanel::shownResult() const {
  const Text* text = textAt(_root, "resultText");
  return text != nullptr ? text->text : "";
}
