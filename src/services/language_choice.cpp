/*
 * Keeps the player's chosen language in a small file and applies it to the game. Reading and
 * writing both accept only codes from the localization table, so a bad code neither reaches the
 * game nor replaces a good file.
 */
#include "services/language_choice.h"

#include "localization/xml_localization.h"
#include "platform/resources/data_folder.h"
#include "profile/game_manager.h"

namespace LanguageChoice {

namespace {
bool isTableLanguage(const std::string& code) {
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    if (code == XmlLocalization::languageName(static_cast<XmlLocalization::Language>(i))) return true;
  }
  return false;
}
}  // namespace

std::string saved() {
  const auto text = DataFolder::read(FILE_NAME);
  if (!text) return "";
  std::string code = *text;
  while (!code.empty() && (code.back() == '\n' || code.back() == '\r' || code.back() == ' ')) code.pop_back();
  // A file edited by hand into something else is ignored: the device's language stays.
  return isTableLanguage(code) ? code : "";
}

// The newline added here is stripped again by saved(): "th" is stored as "th\n" and read back as
// "th".
bool save(const std::string& code) { return isTableLanguage(code) && DataFolder::write(FILE_NAME, code + "\n"); }

void apply(const std::string& code) {
  if (!isTableLanguage(code)) return;
  // Set before saving, so the choice holds for this run even if the write fails.
  GameManager::Instance().setMyLanguage(code);
  save(code);
}

void settle() {
  const std::string chosen = saved();
  if (!chosen.empty()) GameManager::Instance().setMyLanguage(chosen);
  GameManager::Instance().myLanguage();
}

}  // namespace LanguageChoice
