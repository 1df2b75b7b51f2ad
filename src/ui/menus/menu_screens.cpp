/*
 * Fills the screen manager's table of class names and factories, then hooks the store and the
 * games service to their popups. Each factory adds the C++ component to the object it is handed
 * and returns it as a UIScreen. Binding "UIStageSelect" here is also what makes MenuActions choose
 * the stage select over going straight into a match, so dropping that line changes the flow of the
 * game.
 */
#include "ui/menus/menu_screens.h"

#include "platform/scene/game_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/agree_popup.h"
#include "ui/menus/alert_popup.h"
#include "ui/menus/attendance_popup.h"
#include "ui/menus/choice_popup.h"
#include "ui/menus/games_service_popup.h"
#include "ui/menus/notice_popup.h"
#include "ui/menus/pause_popup.h"
#include "ui/menus/quit_popup.h"
#include "ui/menus/setting_popup.h"
#include "ui/menus/shop_popup.h"
#include "ui/menus/slide_popup.h"
#include "ui/menus/offer_popup.h"
#include "ui/menus/store_popup.h"
#include "ui/menus/ui_main.h"
#include "ui/versus/versus_screens.h"
#include "ui/menus/ui_profile.h"
#include "ui/menus/ui_stage_select.h"

namespace {
// T must derive from UIScreen, since the new component is returned as one.
template <typename T>
void bind(const char* className) {
  UIManager::registerClass(className, [](GameObject& object) -> UIScreen& { return object.addComponent<T>(); });
}
}  // namespace

void MenuScreens::registerAll() {
  bind<UIScreen>("UIScreen");
  bind<UIMain>("UIMain");
  bind<SlidePopup>("SlidePopup");
  bind<QuitPopup>("QuitPopup");
  bind<ChoicePopup>("ChoicePopup");
  bind<AgreePopup>("AgreePopup");
  bind<PausePopup>("PausePopup");
  bind<NoticePopup>("NoticePopup");
  // The versus screens keep their own list and join the same table here.
  VersusScreens::registerAll();
  bind<ShopPopup>("ShopPopup");
  bind<StorePopup>("StorePopup");
  bind<SpecialShopPopup>("SpecialShopPopup");
  bind<SettingPopup>("SettingPopup");
  bind<UIProfile>("UIProfile");
  bind<UIStageSelect>("UIStageSelect");
  bind<AttendancePopup>("AttendancePopup");
  bind<AlertPopup>("AlertPopup");
  bind<GamesServicePopup>("GamesServicePopup");
  // The desktop's store and games service ask the player through these popups.
  StorePopup::install();
  GamesServicePopup::install();
}
