/*
 * Binds both answers to the terms: agreeing is recorded in AgreeManager and the player's profile
 * before the popup closes, while disagreeing quits and records nothing.
 */
#include "ui/menus/agree_popup.h"

#include "platform/core/application.h"
#include "profile/player_info.h"
#include "services/agree_manager.h"
#include "ui/framework/ui_manager.h"

void AgreePopup::awake() {
  onButton("agree", [this] {
    playButtonSound();
    agree();
  });
  onButton("disagree", [this] {
    playButtonSound();
    disagree();
  });
}

void AgreePopup::agree() {
  AgreeManager::setAgreed();
  PlayerInfo::Instance().setAgreeInfo(true);
  UIManager::Instance().closePopup();
}

void AgreePopup::disagree() { Application::quit(); }
