/*
 * Stands in for the "more games" scene: it keeps the package name and reports the scene as
 * unavailable.
 */
#include "services/more_manager.h"

#include "platform/core/log.h"

namespace {
std::string gPackage;
}  // namespace

void MoreManager::Init(const std::string& packageName) { gPackage = packageName; }

bool MoreManager::IsMoreViewOk() { return false; }

void MoreManager::LoadMoreGameScene(const std::function<void()>& onClose) {
  Log::info("more games: no module on this build");
  // Run at once so a caller waiting for the close can continue; an empty callback is allowed.
  if (onClose) onClose();
}

const std::string& MoreManager::packageName() { return gPackage; }
