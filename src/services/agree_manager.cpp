/*
 * Asks for the terms until this run's flag is set or the stored file begins with the current terms
 * version.
 */
#include "services/agree_manager.h"

#include "platform/resources/data_folder.h"

bool AgreeManager::IsAgreeSceneView() {
  if (_agreedThisRun) return false;
  const auto stored = DataFolder::read(AGREED_FILE);
  return !stored.has_value() || stored->rfind(TERMS_VERSION, 0) != 0;
}

bool AgreeManager::setAgreed() {
  _agreedThisRun = true;
  return DataFolder::write(AGREED_FILE, std::string(TERMS_VERSION) + "\n");
}
