#include "ui/menus/initialize.h"

#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/ad_service.h"
#include "services/agree_manager.h"
#include "services/gpgs_manager.h"
#include "services/inapp_manager.h"
#include "services/language_choice.h"
#include "services/more_manager.h"
#include "services/ump_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_text_binding.h"
#include "ui/menus/agree_popup.h"

void Initialize::start() {
  // The window keeps the screen awake for the whole run; the profile was read by the
  // application before the first scene, so every scene (and a match opened straight
  // from the command line) sees the same one.
  GPGSManager::Instance().initGPGS();
  MoreManager::Init(ConstantData::PACKAGE_NAME);
  InappManager::Instance().Initialize(ConstantData::INAPP_PIDS, nullptr);
  LanguageChoice::settle();
  UiTextBinding::followLanguage();
  startRoutine(sceneChange());
}

Routine Initialize::sceneChange() {
  co_await WaitForSeconds{TITLE_SECONDS};
  if (AgreeManager::IsAgreeSceneView()) {
    UIManager::Instance().showPopup(AgreePopup::NAME, 0, false);
    co_await WaitUntil{[] { return AgreeManager::agreedThisRun(); }};
  }
  bool consentAnswered = false;
  UmpManager::ShowPrivacyOptions([&consentAnswered](bool consented) {
    if (consented) AdService::current().InitAdmob();
    consentAnswered = true;
  });
  co_await WaitUntil{[&consentAnswered] { return consentAnswered; }};
  if (PlayerInfo::Instance().isFirstTime() || !MoreManager::IsMoreViewOk()) {
    UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
    co_return;
  }
  UIManager::Instance().clear();
  MoreManager::LoadMoreGameScene([] { UIManager::Instance().changeScene(ConstantData::SCENE_MAIN); });
}
