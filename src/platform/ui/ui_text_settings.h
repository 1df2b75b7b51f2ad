// What every UI text shares: the language it is shown in and how a localization id
// becomes a text. The game installs its table's lookup; the toolkit knows no table.
// Changing the language bumps `revision`, and every text bound to an id follows.
#pragma once

#include <functional>
#include <string>

class UiTextSettings {
 public:
  static const std::string& language() { return _language; }
  static void setLanguage(const std::string& code) {
    if (code == _language) return;
    _language = code;
    ++_revision;
  }
  /// The text behind a localization id; without a lookup the id itself shows.
  static std::string localize(const std::string& id) { return _lookup ? _lookup(id) : id; }
  static void setLookup(std::function<std::string(const std::string&)> lookup) {
    _lookup = std::move(lookup);
    ++_revision;
  }
  /// Counts language and table changes.
  static int revision() { return _revision; }

 private:
  static inline std::string _language = "en";
  static inline std::function<std::string(const std::string&)> _lookup;
  static inline int _revision = 0;
};
