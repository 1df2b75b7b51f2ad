/*
 * Fills the player's record screen from PlayerInfo. awake() looks up the labels once, and
 * refresh() writes them all, both when the screen is enabled and when update() sees a new language
 * revision. A label missing from the template is skipped.
 */
#include "ui/menus/ui_profile.h"

#include <algorithm>
#include <cctype>

#include "content/ui/flag_art.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/utils.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/menu_text.h"

namespace {
std::string number(std::int64_t value) { return Utils::getCommaNum(value); }
}  // namespace

// Draws count as games, so they lower the rate: 12 wins, 3 draws and 5 losses give 1200 / 20 = 60.
// The sum and the product are made in 64 bits, as 30,000,000 wins times 100 would no longer fit an
// int. The division drops the fraction: 2 wins in 3 games give 66.
int UIProfile::winRate(int win, int draw, int lose) {
  const long long total = static_cast<long long>(win) + draw + lose;
  return total <= 0 ? 0 : static_cast<int>(static_cast<long long>(win) * 100 / total);
}

void UIProfile::awake() {
  _imgFlag = part<Image>("flag");
  _txtNation = part<Text>("flag/nation");
  _txtName = part<Text>("name");
  _txtRecord = part<Text>("record");
  _txtMultiTotal = part<Text>("multiTotal/value");
  _txtMultiBest = part<Text>("multiBest/value");
  _txtMultiStrike = part<Text>("multiStrike/value");
  _txtMultiSpare = part<Text>("multiSpare/value");
  _txtStageStrike = part<Text>("stageStrike/value");
  _txtStageSpare = part<Text>("stageSpare/value");
  _txtLastStage = part<Text>("lastStage/value");
  _txtTotalGetStar = part<Text>("totalStar/value");
  onButton("gotoMain", [this] { gotoMain(); });
  onButton("showSetting", [this] { showSetting(); });
}

// The counters may have changed since the last showing, so all texts are written again.
void UIProfile::onEnable() { refresh(); }

void UIProfile::update() {
  // The filled-in texts follow a language switched in the settings over this screen.
  if (_seenLanguage != MenuText::languageRevision()) refresh();
}

void UIProfile::refresh() {
  // Noted before the texts are written, so that update() does not refresh again on every frame.
  _seenLanguage = MenuText::languageRevision();
  const PlayerInfo& p = PlayerInfo::Instance();
  const std::string nation = GameManager::Instance().myNational();
  if (_imgFlag != nullptr) _imgFlag->setSprite(FlagArt::pictureFor(nation));
  if (_txtNation != nullptr) {
    // The code under the flag, for the flags a player may not know.
    std::string code = nation;
    // toupper() is undefined for negative values, hence the unsigned char parameter.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    // Compared after the change to capitals, so "none" in any spelling leaves the label empty.
    _txtNation->setText(code == "NONE" ? "" : code);
  }
  // Set by text id, not as finished text, so the label finds the wording in the current language
  // itself.
  if (_txtName != nullptr) _txtName->localizationId = "610";
  // The saturating sum stops at the limit where a plain int sum would overflow. It serves the
  // displayed total only; winRate() adds up the three counts for itself.
  const int total = PlayerInfo::plusSaturated(PlayerInfo::plusSaturated(p.win(), p.draw()), p.lose());
  if (_txtRecord != nullptr) {
    _txtRecord->setText(MenuText::format(611, {number(total), number(p.win()), std::to_string(winRate(p.win(), p.draw(), p.lose()))}));
  }
  const auto score = [](Text* text, int value) {
    if (text != nullptr) text->setText(MenuText::format(612, {number(value)}));
  };
  const auto count = [](Text* text, int value) {
    if (text != nullptr) text->setText(MenuText::format(613, {number(value)}));
  };
  score(_txtMultiTotal, p.multiTotalScore());
  score(_txtMultiBest, p.multiBestScore());
  count(_txtMultiStrike, p.multiStrikeCount());
  count(_txtMultiSpare, p.multiSpareCount());
  count(_txtStageStrike, p.stageStrikeCount());
  count(_txtStageSpare, p.stageSpareCount());
  if (_txtLastStage != nullptr) _txtLastStage->setText(MenuText::format(614, {number(p.clearLevel())}));
  // Each stage gives up to three stars, so a thousand stages make the right-hand figure 3,000.
  if (_txtTotalGetStar != nullptr) _txtTotalGetStar->setText(number(p.totalStar()) + " / " + number(ConstantData::MAX_STAGE * 3));
}

void UIProfile::gotoMain() { UIManager::Instance().showScreen(ConstantData::UI_MAINMENU); }

void UIProfile::showSetting() { UIManager::Instance().showPopup(ConstantData::POPUP_SETTING, 0, true); }

bool UIProfile::backkey() {
  gotoMain();
  return true;
}
