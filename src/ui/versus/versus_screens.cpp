/*
 * Registers a factory per versus screen, which adds the screen's component to the object the UI
 * manager passes in.
 */
#include "ui/versus/versus_screens.h"

#include "platform/scene/game_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/betting_popup.h"
#include "ui/versus/invitation_code_popup.h"
#include "ui/versus/multi_start_popup.h"
#include "ui/versus/versus_overlay.h"

namespace {
// T must derive from UIScreen and be constructible without arguments, or the lambda does not
// compile.
template <typename T>
void bind(const char* className) {
  UIManager::registerClass(className, [](GameObject& object) -> UIScreen& { return object.addComponent<T>(); });
}
}  // namespace

void VersusScreens::registerAll() {
  bind<BettingPopup>("BettingPopup");
  bind<MultiStartPopup>("MultiStartPopup");
  bind<InvitationCodePopup>("InvitationCodePopup");
  bind<VersusOverlay>("VersusOverlay");
}
