/*
 * Reports "no consent" through the callback before returning and keeps no state.
 */
#include "services/ump_manager.h"

void UmpManager::ShowPrivacyOptions(const std::function<void(bool)>& onAnswer) {
  if (onAnswer) onAnswer(false);
}

bool UmpManager::isEU() { return false; }

void UmpManager::Show() {}
