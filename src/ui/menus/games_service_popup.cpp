/*
 * Lists achievements or leaderboards from the desktop games service in one popup class. install()
 * links the service's request for a screen to the popup of that name, awake() learns from the
 * template which list it is and builds the rows once, and onEnable() fills in their status each
 * time the popup is shown. Rows and table entries are matched purely by position, so both must
 * keep the same order.
 */
#include "ui/menus/games_service_popup.h"

#include "content/ui/ui_theme.h"
#include "platform/host/desktop_games_service.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"
#include "profile/constant_data.h"
#include "services/gpgs_manager.h"
#include "services/utils.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/template_rows.h"

namespace {

// One row of a list: the service's id, the text id of its name, and whether progress is counted in
// steps. The flag is read for achievements only.
struct Entry {
  const char* id;
  int nameId;
  bool incremental;
};

// Only the last three entries count steps, and they share the single total ACHI_STEP_TOTAL. Adding
// or removing an entry also means changing the row count in build().
const Entry ACHIEVEMENT_LIST[] = {
    {ConstantData::ACHI_STAR_600, 1101, false},   {ConstantData::ACHI_STAR_900, 1102, false},
    {ConstantData::ACHI_STAR_1200, 1103, false},  {ConstantData::ACHI_CHIP_100M, 1104, false},
    {ConstantData::ACHI_CHIP_5B, 1105, false},    {ConstantData::ACHI_WIN_500, 1106, false},
    {ConstantData::ACHI_LOSE_100, 1107, false},   {ConstantData::ACHI_STRIKE_1000, 1108, true},
    {ConstantData::ACHI_SPARE_1000, 1109, true},  {ConstantData::ACHI_PERFECT_1000, 1110, true},
};
const Entry LEADERBOARD_LIST[] = {
    {ConstantData::LEADER_STAGE, 1111, false},
    {ConstantData::LEADER_MULTI, 1112, false},
    {ConstantData::LEADER_STRIKE, 1113, false},
    {ConstantData::LEADER_SPARE, 1114, false},
};
constexpr float ROW_STEP = 92;
constexpr float LIST_TOP = 0;

}  // namespace

void GamesServicePopup::install() {
  GPGSManager::setDesktopScreens([](GPGSManager::Screen screen) {
    // The callback can arrive when no UI manager exists; the request is then dropped.
    if (!UIManager::exists()) return;
    UIManager::Instance().showPopup(screen == GPGSManager::Screen::ACHIEVEMENTS ? ACHIEVEMENTS : LEADERBOARDS, 0, true);
  });
}

void GamesServicePopup::awake() {
  const UiTemplate* source = sourceTemplate();
  // A missing template, or any value other than "leaderboards", gives the achievement list.
  _isLeaderboards = source != nullptr && source->value("list") == "leaderboards";
  onButton("close", [this] { close(); });
  build();
}

void GamesServicePopup::build() {
  const UiTemplate* source = sourceTemplate();
  const UiTemplateNode* prototype = source != nullptr ? TemplateRows::findNode(source->root, "rowProto") : nullptr;
  GameObject* list = element("list");
  // Without the row prototype or the list container no rows are made, and refresh() then has
  // nothing to fill.
  if (prototype == nullptr || list == nullptr) return;
  const Entry* entries = _isLeaderboards ? LEADERBOARD_LIST : ACHIEVEMENT_LIST;
  // These counts must equal the lengths of the two tables above, since the pointer in entries
  // carries no size.
  const int count = _isLeaderboards ? 4 : 10;
  for (int i = 0; i < count; ++i) {
    // Rows run downward from LIST_TOP in steps of 92: row 3 is named "entry/3" and sits at y =
    // -276.
    GameObject& row = TemplateRows::build(*prototype, "entry/" + std::to_string(i), {0, -LIST_TOP - ROW_STEP * static_cast<float>(i)}, *list);
    if (Text* name = UiBuilder::findComponent<Text>(row, "name")) name->localizationId = std::to_string(entries[i].nameId);
    _rows.push_back(&row);
  }
}

void GamesServicePopup::onEnable() { refresh(); }

void GamesServicePopup::refresh() {
  DesktopGamesService& service = GPGSManager::desktopClient();
  // The service's data is loaded again before any row is read, so the popup shows the state at
  // opening and not that of an earlier visit.
  service.reload();
  const Entry* entries = _isLeaderboards ? LEADERBOARD_LIST : ACHIEVEMENT_LIST;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    GameObject& row = *_rows[i];
    Text* status = UiBuilder::findComponent<Text>(row, "status");
    Image* icon = UiBuilder::findComponent<Image>(row, "icon");
    // A row without a status text is skipped whole, so its icon stays untouched as well.
    if (status == nullptr) continue;
    const Entry& entry = entries[i];
    if (_isLeaderboards) {
      status->setText(Utils::getCommaNum(service.bestScore(entry.id)));
      status->color = UiTheme::TEXT;
      if (icon != nullptr) icon->setSprite("icon/leaderboard");
      continue;
    }
    const bool unlocked = service.isUnlocked(entry.id);
    if (icon != nullptr) {
      icon->setSprite(unlocked ? "icon/trophy" : "icon/lock");
      icon->color = unlocked ? UiTheme::GOLD : UiTheme::DISABLED;
    }
    status->color = unlocked ? UiTheme::SUCCESS : UiTheme::TEXT_MUTED;
    // An unlocked entry gets a fixed text even if it counts steps. Only a locked step-counting
    // entry shows its progress, as steps done, a slash and the total; the other locked ones get a
    // fixed text.
    if (unlocked) status->localizationId = "1115";
    else if (entry.incremental)
      status->setText(Utils::getCommaNum(service.steps(entry.id)) + " / " + Utils::getCommaNum(ConstantData::ACHI_STEP_TOTAL));
    else status->localizationId = "871";
  }
}
