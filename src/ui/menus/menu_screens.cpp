#include "ui/menus/menu_screens.h"

#include "platform/scene/game_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/agree_popup.h"
#include "ui/menus/choice_popup.h"
#include "ui/menus/notice_popup.h"
#include "ui/menus/pause_popup.h"
#include "ui/menus/quit_popup.h"
#include "ui/menus/slide_popup.h"
#include "ui/menus/ui_main.h"
#include "ui/versus/versus_screens.h"

namespace {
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
  VersusScreens::registerAll();
}
