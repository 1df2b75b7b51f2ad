/*
 * Builds the leave picker's entries from the leave table and the practice counters, and turns a
 * picked entry into a practice match. start() hands the choice over through GameManager, which
 * outlives the scene change.
 */
#include "ui/practice/practice_leaves.h"

#include "match/pin_state_naming.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/practice_record.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/throw_names.h"
#include "ui/menus/menu_text.h"

namespace PracticeLeaves {

namespace {
constexpr int RANDOM_ID = 1052;
constexpr int MOST_MISSED_ID = 1053;

std::vector<int> tableLeaves() {
  std::vector<int> leaves;
  for (const auto& [mask, name] : PinStateNaming::leaveTable()) leaves.push_back(mask);
  return leaves;
}
}  // namespace

std::optional<int> mostMissed() { return PracticeRecord::Instance().mostMissed(tableLeaves()); }

std::vector<Entry> entries() {
  std::vector<Entry> list;
  list.push_back({Kind::RANDOM, 0, RANDOM_ID});
  // With no miss recorded yet the entry is still listed, but with leave 0, which start() turns
  // down.
  list.push_back({Kind::MOST_MISSED, mostMissed().value_or(0), MOST_MISSED_ID});
  for (const auto& [mask, name] : PinStateNaming::leaveTable()) {
    list.push_back({Kind::LEAVE, mask, ThrowNames::textId(name)});
  }
  return list;
}

std::string pinsText(int leave) {
  std::string text;
  for (int pin = 1; pin <= 10; ++pin) {
    // Bit 0 is pin 1. Leave 576 is 64 + 512, bits 6 and 9, and gives "7-10".
    if (((leave >> (pin - 1)) & 1) == 0) continue;
    if (!text.empty()) text += "-";
    text += std::to_string(pin);
  }
  return text;
}

std::string leaveName(int leave) { return MenuText::format(ThrowNames::textId(PinStateNaming::leaveName(leave)), {}); }

bool start(const Entry& entry) {
  GameManager& manager = GameManager::Instance();
  const bool random = entry.kind == Kind::RANDOM;
  // Checked before anything is written, so a refused entry leaves the current mode untouched.
  if (!random && !PracticeRecord::isLeave(entry.leave)) return false;
  manager.gameMode = GameManager::GameModeType::PRACTICE;
  manager.isBonusStage = false;
  manager.isPracticeRandom = random;
  manager.practiceLeave = random ? 0 : entry.leave;
  // Comes last, so the choice is complete before the match scene is asked for.
  UIManager::Instance().changeScene(ConstantData::SCENE_GAME);
  return true;
}

}  // namespace PracticeLeaves
